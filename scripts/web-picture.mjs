// The README's picture of the web page: a fixed end at step 25, in a 1280 x 800 browser window.
//   node scripts/web-picture.mjs docs/web-seite.png   (after scripts/build-web.sh)
import { idle, launch, openPage } from '../tests/web/harness.mjs';

const browser = await launch();
const { page, context } = await openPage(browser);
await page.locator('#SB_speed').focus();
await page.keyboard.press('Home');
await page.locator('#RG1 input').nth(1).check();
for (let step = 0; step < 25; step += 1) {
  await page.locator('#b_step').click();
  await idle(page);
}
await page.locator('#b_step').blur();
await page.screenshot({ path: process.argv[2] ?? 'web-seite.png' });
await context.close();
await browser.close();
