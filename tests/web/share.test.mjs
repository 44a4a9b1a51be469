// "Link teilen …" in the page: from its file it says that the page's address is missing until the
// teacher sets one (refusing what is no address), then shows the situation's link on it and its
// QR code, which zbarimg reads back as the link, at the form's size, at 1920 × 1080 and on a
// tablet at density 2; the address is kept for the next visit. Served over http, the page's own
// address is the link's.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { writeFileSync } from 'node:fs';
import { launch, openPage, pageUrl, scratchFile } from './harness.mjs';
import { servePage } from './engines.mjs';

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

const zbarimg = process.env.WELLEN_ZBARIMG ?? 'zbarimg';
// What a phone's camera reads in the dialog's code, as the browser shows it.
async function scanned(page, name) {
  const file = scratchFile(name);
  writeFileSync(file, await page.locator('#shareQr').screenshot());
  return execFileSync(zbarimg, ['--raw', '-q', file], { encoding: 'utf8' }).trim();
}
// The situation's fragment, once the page has written the whole of it into its address.
async function fragment(page) {
  await page.waitForFunction(() => location.hash.includes('richtung='));
  return page.evaluate(() => location.hash.slice(1));
}
async function share(page) {
  await fragment(page);
  await page.evaluate(() => document.getElementById('linkTeilen').click());
  await page.waitForFunction(() => document.getElementById('shareDialog').open);
}
async function setAddress(page, address) {
  await page.click('#shareSetAddress');
  await page.fill('#shareAddressInput', address);
  await page.click('#shareAddressOk');
}

test('from the file: the address set once, the link and its code at every size', async () => {
  const { page, context, problems } = await openPage(browser, {}, pageUrl + '#ende=fest&t=31');
  try {
    await share(page);
    assert.match(await page.locator('#shareNote').textContent(), /Noch keine Adresse der Seite festgelegt/);
    assert.equal(await page.locator('#shareQr').isVisible(), false);

    await setAddress(page, 'javascript:alert(1)');
    await page.waitForFunction(() => /https:\/\/ oder http:\/\//.test(document.getElementById('shareNote').textContent));
    assert.equal(await page.locator('#shareQr').isVisible(), false);

    await setAddress(page, ' https://schule.example/wellen/ ');
    await page.locator('#shareQr').waitFor({ state: 'visible' });
    const link = 'https://schule.example/wellen/#' + await fragment(page);
    assert.match(link, /ende=fest&.*t=31/);
    assert.equal(await page.inputValue('#shareLinkText'), link);
    assert.equal(await page.locator('#shareAddress').textContent(), 'https://schule.example/wellen/');
    for (const [name, viewport, deviceScaleFactor] of [['form', { width: 774, height: 566 }, 1],
                                                       ['hd', { width: 1920, height: 1080 }, 1],
                                                       ['tablet', { width: 820, height: 1180 }, 2]]) {
      await page.setViewportSize(viewport);
      if (deviceScaleFactor !== 1) {
        const cdp = await context.newCDPSession(page);
        await cdp.send('Emulation.setDeviceMetricsOverride', { ...viewport, deviceScaleFactor, mobile: true });
      }
      const box = await page.locator('#shareQr').boundingBox();
      // As much of the window as it may take: the code reads from the back of the room.
      assert.ok(box.width >= Math.min(viewport.width - 96, viewport.height * 0.7) - 1, `${name}: ${box.width}`);
      assert.ok(box.x >= 0 && box.x + box.width <= viewport.width, `${name}: inside the window`);
      assert.equal(await scanned(page, `share-${name}.png`), link, name);
    }
    // The dialog closes, and the next visit keeps the address.
    await page.keyboard.press('Escape');
    await page.reload();
    await page.waitForFunction(() => window.wellen && window.wellen.frames >= 1 && !window.wellen.busy);
    await share(page);
    assert.equal(await page.locator('#shareAddress').textContent(), 'https://schule.example/wellen/');
    assert.equal(await page.inputValue('#shareLinkText'), 'https://schule.example/wellen/#' + await fragment(page));
  } finally {
    await context.close();
  }
  assert.deepEqual(problems, []);
});

test('served: the page\'s own address, nothing to set', async () => {
  const server = await servePage(new URL(pageUrl).pathname);
  const context = await browser.newContext({ viewport: { width: 1280, height: 800 }, locale: 'de-DE' });
  try {
    const page = await context.newPage();
    await page.goto(server.url + '#ende=lose&t=20');
    await page.waitForFunction(() => window.wellen && window.wellen.frames >= 1 && !window.wellen.busy);
    await share(page);
    const link = server.url + '#' + await fragment(page);
    assert.equal(await page.inputValue('#shareLinkText'), link);
    assert.equal(await page.locator('#shareSetAddress').isVisible(), false);
    assert.equal(await scanned(page, 'share-served.png'), link);
  } finally {
    await context.close();
    await server.close();
  }
  assert.deepEqual(server.problems, []);
});
