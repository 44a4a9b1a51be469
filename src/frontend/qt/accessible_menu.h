#pragma once

/// Makes the entries of every menu known to a screen reader as the page's are: an entry with a
/// check mark is a check box whether it is on or off (Qt's bridge to AT-SPI before 6.8 says that
/// an entry can be checked only while it is), the others menu items. Installed once, before the
/// first menu is shown.
void installAccessibleMenus();
