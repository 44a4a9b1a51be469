#pragma once

/// Loads Qt's own German texts (the buttons and labels of file dialogs and message boxes) and
/// makes German the default locale, whatever the system's language: every text of the program
/// is German. Returns false when Qt's translations are not installed; the dialogs then keep
/// Qt's English texts.
bool installGermanTranslations();

/// Qt's own texts and the default locale in the program's language: German's as above, Qt's
/// English ones (and the C locale) for any other. False where German's are not installed.
bool useQtTranslationsOf(bool german);
