// The HTML sheet in a real browser: Debian's chromium, driven headless by
// puppeteer-core. ribaso writes the example sheet and a sheet of corpus rows
// (when ../shared/corpus is there); the page is then measured through the
// boxes of its DOM at several zoom levels and window sizes, selected, read
// through the accessibility tree and printed to PDF.
//
// node browser_check.js RIBASO REPO NODE_MODULES [--screenshots DIR]
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const { createRequire } = require('node:module');

const [ribaso, repo, nodeModules] = process.argv.slice(2, 5);
const shotsAt = process.argv.indexOf('--screenshots');
const screenshotDir = shotsAt > 0 ? process.argv[shotsAt + 1] : null;
const chromium = process.env.RIBASO_CHROMIUM || '/usr/bin/chromium';
const corpusFile = path.join(repo, '..', 'shared', 'corpus', 'prose-dev.tsv');
const kCorpusRows = 60;
const kTolerance = 0.5; // CSS pixels

function skip(why) {
  console.log(`SKIP: ${why}`);
  process.exit(77);
}
if (!fs.existsSync(chromium)) skip(`${chromium} is missing (make deps installs Debian's chromium)`);
let puppeteer;
try {
  puppeteer = createRequire(path.join(nodeModules, 'x.js'))('puppeteer-core');
} catch (e) {
  skip(`puppeteer-core is missing below ${nodeModules} (make deps installs it)`);
}

const work = fs.mkdtempSync(path.join(os.tmpdir(), 'ribaso-html-'));
process.on('exit', () => fs.rmSync(work, { recursive: true, force: true }));
// A data folder of its own, so that the runs log there and not in the repository.
fs.cpSync(path.join(repo, 'data'), path.join(work, 'data'), { recursive: true });

// Runs ribaso --html on a plain and a reading text; returns the sheet's path.
function makeSheet(name, plain, reading, style) {
  fs.writeFileSync(path.join(work, `${name}.txt`), plain);
  fs.writeFileSync(path.join(work, `${name}_kun.txt`), reading);
  try {
    execFileSync(ribaso, ['--html', name, `${name}_kun`, style], {
      cwd: work, env: { ...process.env, RIBASO_DATA: path.join(work, 'data') }, stdio: 'pipe' });
  } catch (e) {
    if (e.status !== 2) throw e; // 2: complete, with sentences set bare
  }
  return path.join(work, `${name}.html`);
}

// The pages LuaLaTeX makes of the .tex beside a sheet; null without lualatex.
function texPages(sheetFile) {
  const tex = sheetFile.replace(/\.html$/, '.tex');
  try {
    execFileSync('lualatex', ['-interaction=batchmode', '-halt-on-error', path.basename(tex)], {
      cwd: path.dirname(tex), stdio: 'pipe', timeout: 240000,
      env: { ...process.env, TEXINPUTS: `${path.join(repo, 'tex')}//:` } });
  } catch (e) {
    if (e.code === 'ENOENT') return null;
    throw e;
  }
  const info = execFileSync('pdfinfo', [tex.replace(/\.tex$/, '.pdf')], { encoding: 'utf8' });
  return Number(info.match(/^Pages:\s+(\d+)/m)[1]);
}

// The characters of a passage as the plain text writes them, markup and
// the answers of blanks ("□[慍]") left out.
function plainOf(passage) {
  return passage.replace(/\([^)]*\)/g, '').replace(/\[[^\]]*\]/g, '').replace(/[\x00-\x7f]/g, '');
}

function corpusRows() {
  if (!fs.existsSync(corpusFile)) return [];
  const lines = fs.readFileSync(corpusFile, 'utf8').split('\n').slice(1).filter((l) => l);
  return lines.slice(0, kCorpusRows).map((l) => {
    const f = l.split('\t');
    return { plain: f[1], reading: f[2].endsWith('。') ? f[2] : `${f[2]}。` };
  });
}

function sheets() {
  const exam = fs.readFileSync(path.join(repo, 'examples', 'exam.txt'), 'utf8');
  const examReading = fs.readFileSync(path.join(repo, 'examples', 'exam_kun.txt'), 'utf8');
  const readingSentences = examReading.split('\n').filter((l) => l);
  const passages = [...exam.matchAll(/<([^>]*)>/g)].map((m) => m[1]);
  const list = [{
    name: 'exam', file: makeSheet('exam', exam, examReading, 'xb4w'), pages: 1, paper: [364, 257],
    plains: passages.map(plainOf),
    readings: [readingSentences.slice(0, 2).join(''), readingSentences.slice(2).join('')],
  }];
  // The exam sheet: answer spaces, the name line, a note list and a blank among the passages.
  const examSheet = fs.readFileSync(path.join(repo, 'examples', 'exam_sheet.txt'), 'utf8');
  const examSheetReading = fs.readFileSync(path.join(repo, 'examples', 'exam_sheet_kun.txt'), 'utf8');
  const examSheetSentences = examSheetReading.split('\n').filter((l) => l);
  list.push({
    name: 'exam_sheet', file: makeSheet('exam_sheet', examSheet, examSheetReading, 'xb4w'), pages: 1, paper: [364, 257],
    plains: [...examSheet.matchAll(/<([^>]*)>/g)].map((m) => plainOf(m[1])),
    readings: [examSheetSentences.slice(0, 3).join(''), ...examSheetSentences.slice(3)],
    parts: true,
  });
  const fixtures = path.join(repo, 'tests', 'fixtures', 'html');
  const features = fs.readFileSync(path.join(fixtures, 'features.txt'), 'utf8');
  const featuresReading = fs.readFileSync(path.join(fixtures, 'features_kun.txt'), 'utf8');
  list.push({
    name: 'features', file: makeSheet('features', features, featuresReading, 'xb5w'), pages: 1, paper: [257, 182],
    plains: ['未知生、焉知死。', '学而時習之、不亦説乎。', '王欲観察之。', '有朋自遠方来、不亦楽乎。'],
    readings: featuresReading.split('\n').filter((l) => l), lines: true,
  });
  const rows = corpusRows();
  if (rows.length > 0) {
    list.push({
      name: 'corpus', paper: [210, 297],
      file: makeSheet('corpus', rows.map((r) => `<${r.plain}>\n`).join(''), rows.map((r) => `${r.reading}\n`).join(''), 'xa4h'),
      plains: rows.map((r) => r.plain), readings: rows.map((r) => r.reading),
    });
  }
  return list;
}

// Everything measured inside the page: the boxes of each kanji (a DOM range
// over its text) and of each annotation, per passage.
function measure() {
  const rect = (r) => ({ left: r.left, right: r.right, top: r.top, bottom: r.bottom });
  return [...document.querySelectorAll('section.passage')].map((section) => {
    const cells = [...section.querySelectorAll('.k')].map((cell) => {
      const range = document.createRange();
      range.selectNodeContents(cell.firstChild);
      const annotations = [...cell.querySelectorAll('.a')].map((a) => ({
        kind: a.classList[1], text: a.textContent, box: rect(a.getBoundingClientRect()) }));
      const line = cell.querySelector('.ln');
      const hyphen = cell.querySelector('.hy');
      return { kanji: cell.firstChild.textContent, box: rect(range.getBoundingClientRect()), annotations,
        line: line && { kind: line.classList[1], box: rect(line.getBoundingClientRect()) },
        hyphen: hyphen && rect(hyphen.getBoundingClientRect()) };
    });
    const selection = getSelection();
    const range = document.createRange();
    range.selectNodeContents(section);
    selection.removeAllRanges();
    selection.addRange(range);
    const copied = selection.toString();
    selection.removeAllRanges();
    return { cells, copied };
  });
}

// The parts a pupil writes in, and the text a reader sees (the reading
// text for screen readers left out).
function measureParts() {
  const boxes = (selector) => [...document.querySelectorAll(selector)].map((e) => {
    const r = e.getBoundingClientRect();
    return { left: r.left, right: r.right, top: r.top, bottom: r.bottom };
  });
  const sheet = document.querySelector('main').cloneNode(true);
  sheet.querySelectorAll('.yomi').forEach((e) => e.remove());
  return { cells: boxes('.cell'), lines: boxes('.ruled .line'), fields: boxes('.name-line .box'),
    blanks: boxes('.blank'), notes: boxes('ol.notes li'), text: sheet.textContent };
}

// The answers of a plain text: after "@" on an answer space's line, and in a blank "□[慍]".
function answersOf(plain) {
  const spaces = plain.split('\n').filter((l) => l.startsWith('#解答欄')).map((l) => l.slice(l.indexOf('@') + 1));
  return [...spaces, ...[...plain.matchAll(/[□○〇]\[([^\]]*)\]/g)].map((m) => m[1])];
}

// Cells are squares in a grid: neighbours share an edge and no two overlap.
function partFaults(parts, passages) {
  const faults = [];
  for (const c of parts.cells) {
    const w = c.right - c.left;
    if (Math.abs(w - (c.bottom - c.top)) > 1 || w < 10) faults.push(`cell of ${w}×${c.bottom - c.top}`);
  }
  const inner = (b) => ({ left: b.left + 1.5, right: b.right - 1.5, top: b.top + 1.5, bottom: b.bottom - 1.5 });
  const written = [...parts.cells, ...parts.lines, ...parts.fields].map(inner);
  for (let i = 0; i < written.length; ++i) {
    for (let j = i + 1; j < written.length; ++j) {
      if (overlap(written[i], written[j])) faults.push(`parts ${i} and ${j} overlap`);
    }
  }
  for (const p of passages) {
    for (const c of p.cells) {
      for (const b of [c.box, ...c.annotations.map((a) => a.box)]) {
        if (written.some((w) => overlap(w, b))) faults.push(`a part over ${c.kanji}`);
      }
    }
  }
  for (const b of parts.blanks) {
    if (Math.abs((b.right - b.left) - (b.bottom - b.top)) > 1) faults.push('the blank is no square');
  }
  return faults;
}

// A reading as the page gives it to a screen reader: its kana in hiragana.
function spoken(text) {
  return text.replace(/[\u30a1-\u30f6]/g, (c) => String.fromCharCode(c.charCodeAt(0) - 0x60));
}

const overlap = (a, b) => a.left < b.right - kTolerance && b.left < a.right - kTolerance &&
  a.top < b.bottom - kTolerance && b.top < a.bottom - kTolerance;

// Kanji follow one another down a column, then in the next column to the
// left, or at the head of the next band of columns below.
function columnFaults(cells) {
  const faults = [];
  for (let i = 1; i < cells.length; ++i) {
    const a = cells[i - 1].box;
    const b = cells[i].box;
    const sameColumn = Math.abs(a.left - b.left) < kTolerance + 1 && b.top >= a.bottom - kTolerance;
    const nextColumn = b.right <= a.left + kTolerance && b.top < a.top;
    const nextBand = b.top >= a.bottom - kTolerance && b.left > a.right;
    if (!sameColumn && !nextColumn && !nextBand) faults.push(`${cells[i - 1].kanji}→${cells[i].kanji}`);
  }
  return faults;
}

function overlapFaults(passages) {
  const boxes = [];
  for (const p of passages) {
    for (const c of p.cells) {
      boxes.push({ what: `kanji ${c.kanji}`, box: c.box, kanji: true });
      for (const a of c.annotations) boxes.push({ what: `${a.kind} ${a.text} of ${c.kanji}`, box: a.box });
    }
  }
  const faults = [];
  boxes.sort((x, y) => x.box.left - y.box.left);
  for (let i = 0; i < boxes.length; ++i) {
    for (let j = i + 1; j < boxes.length && boxes[j].box.left < boxes[i].box.right; ++j) {
      if (boxes[i].kanji && boxes[j].kanji) continue;
      if (overlap(boxes[i].box, boxes[j].box)) faults.push(`${boxes[i].what} / ${boxes[j].what}`);
    }
  }
  return faults;
}

// Where each annotation stands beside its kanji, as a textbook sets it.
function placeFaults(passages) {
  const faults = [];
  for (const p of passages) {
    for (const c of p.cells) {
      const k = c.box;
      const middle = (k.top + k.bottom) / 2;
      for (const a of c.annotations) {
        const b = a.box;
        const right = b.left >= k.right - kTolerance;
        const left = b.right <= k.left + kTolerance;
        const lower = b.top >= middle - kTolerance;
        const beside = b.top < k.bottom && b.bottom > k.top;
        const ok = { r: right && beside, o: right && lower, r2: left && beside, o2: left, m: left && lower, lb: right }[a.kind];
        if (!ok) faults.push(`${a.kind} ${a.text} of ${c.kanji}`);
      }
    }
  }
  return faults;
}

// A side line runs on from cell to cell of its group in one column, a
// label stands at the head of its group beyond the line.
function lineFaults(passages) {
  const faults = [];
  let lines = 0;
  for (const p of passages) {
    p.cells.forEach((c, i) => {
      const next = p.cells[i + 1];
      if (c.line) ++lines;
      if (c.line && next?.line && next.line.kind === c.line.kind && Math.abs(next.box.left - c.box.left) < 1) {
        const joined = Math.abs(next.line.box.top - c.line.box.bottom) < kTolerance &&
          Math.abs(next.line.box.left - c.line.box.left) < kTolerance;
        if (!joined) faults.push(`${c.line.kind} line broken after ${c.kanji}`);
      }
      for (const label of c.annotations.filter((a) => a.kind === 'lb')) {
        const atHead = Math.abs(label.box.top - c.box.top) < kTolerance + 1;
        const beyond = !c.line || label.box.left >= c.line.box.right - kTolerance;
        if (!atHead || !beyond) faults.push(`label ${label.text} of ${c.kanji}`);
      }
    });
  }
  return lines > 0 ? faults : ['no side line measured'];
}

// A hyphen stands on the axis of the column, from its kanji to the next.
function hyphenFaults(passages) {
  const faults = [];
  let hyphens = 0;
  for (const p of passages) {
    p.cells.forEach((c, i) => {
      if (!c.hyphen) return;
      ++hyphens;
      const next = p.cells[i + 1];
      const axis = (c.box.left + c.box.right) / 2;
      const onAxis = c.hyphen.left <= axis + 1 && c.hyphen.right >= axis - 1;
      const between = c.hyphen.top >= c.box.bottom - kTolerance - 1 &&
        (!next || next.box.left < c.box.left - 1 || c.hyphen.bottom <= next.box.top + kTolerance + 1);
      if (!onAxis || !between) faults.push(`hyphen after ${c.kanji}`);
    });
  }
  return hyphens > 0 ? faults : ['no hyphen measured'];
}

const views = [
  { name: 'zoom 50%', width: 1280, height: 900, zoom: 0.5 },
  { name: 'zoom 100%', width: 1280, height: 900, zoom: 1 },
  { name: 'zoom 300%', width: 1280, height: 900, zoom: 3 },
  { name: '768×1024', width: 768, height: 1024, zoom: 1 },
  { name: '390×844', width: 390, height: 844, zoom: 1 },
];

test('the HTML sheet in chromium', async (t) => {
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', `--user-data-dir=${fs.mkdtempSync(path.join(work, 'profile-'))}`];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({ executablePath: chromium, headless: true, args });
  try {
    for (const sheet of sheets()) {
      const page = await browser.newPage();
      const requests = [];
      // The wavy line is an image written into the style sheet (a data: URL), not a request.
      page.on('request', (r) => {
        if (r.url() !== `file://${sheet.file}` && !r.url().startsWith('data:')) requests.push(r.url());
      });
      for (const view of views) {
        await t.test(`${sheet.name} at ${view.name}`, async () => {
          // Zooming a window by z gives the page a viewport of width/z CSS pixels.
          await page.setViewport({ width: Math.round(view.width / view.zoom), height: Math.round(view.height / view.zoom), deviceScaleFactor: view.zoom });
          await page.goto(`file://${sheet.file}`);
          const passages = await page.evaluate(measure);
          assert.strictEqual(passages.length, sheet.plains.length);
          assert.ok(passages.every((p) => p.cells.length > 0));
          assert.deepStrictEqual(passages.flatMap((p) => columnFaults(p.cells)), []);
          assert.deepStrictEqual(overlapFaults(passages), []);
          assert.deepStrictEqual(placeFaults(passages), []);
          assert.deepStrictEqual(passages.map((p) => p.copied), sheet.plains);
          if (sheet.lines) {
            assert.deepStrictEqual(lineFaults(passages), []);
            assert.deepStrictEqual(hyphenFaults(passages), []);
            const kinds = passages.flatMap((p) => p.cells.flatMap((c) => c.annotations.map((a) => a.kind)));
            assert.ok(kinds.includes('r2') && kinds.includes('lb'), 'a second reading and a label are measured');
          }
          if (sheet.parts) {
            const parts = await page.evaluate(measureParts);
            const plain = fs.readFileSync(sheet.file.replace(/\.html$/, '.txt'), 'utf8');
            assert.deepStrictEqual([parts.cells.length, parts.lines.length, parts.fields.length, parts.blanks.length,
              parts.notes.length], [13, 2, 3, 1, 1]);
            assert.deepStrictEqual(partFaults(parts, passages), []);
            assert.deepStrictEqual(answersOf(plain).filter((a) => parts.text.includes(a)), []);
          }
          const scroll = await page.evaluate(() => document.documentElement.scrollWidth - window.innerWidth);
          assert.ok(scroll <= 1, `the page is ${scroll}px wider than the window`);
          if (screenshotDir && sheet.name === 'exam' && view.zoom === 1 && view.width < 1000) {
            await page.screenshot({ path: path.join(screenshotDir, `html-${view.width}x${view.height}.png`) });
          }
        });
      }
      await t.test(`${sheet.name}: each passage reads aloud as its reading text`, async () => {
        const sections = await page.$$('section.passage');
        for (let i = 0; i < sections.length; ++i) {
          const tree = await page.accessibility.snapshot({ root: sections[i], interestingOnly: false });
          const names = [];
          const walk = (n) => { if (n.role === 'StaticText') names.push(n.name); (n.children || []).forEach(walk); };
          walk(tree);
          assert.strictEqual(spoken(names.join('')), spoken(sheet.readings[i]));
          const lang = await sections[i].$eval('.yomi', (e) => e.closest('[lang]').getAttribute('lang'));
          assert.strictEqual(lang, 'ja');
        }
      });
      await t.test(`${sheet.name}: printed on its paper`, async () => {
        const pdf = path.join(work, `${sheet.name}.pdf`);
        await page.emulateMediaType('print');
        await page.pdf({ path: pdf, preferCSSPageSize: true });
        await page.emulateMediaType(null);
        const info = execFileSync('pdfinfo', [pdf], { encoding: 'utf8' });
        const pages = Number(info.match(/^Pages:\s+(\d+)/m)[1]);
        const [w, h] = info.match(/^Page size:\s+([\d.]+) x ([\d.]+) pts/m).slice(1).map(Number);
        const mm = (pt) => pt * 25.4 / 72;
        assert.ok(Math.abs(mm(w) - sheet.paper[0]) < 1 && Math.abs(mm(h) - sheet.paper[1]) < 1, info);
        const inked = [];
        for (let n = 1; n <= pages; ++n) {
          const text = execFileSync('pdftotext', ['-f', `${n}`, '-l', `${n}`, pdf, '-'], { encoding: 'utf8' });
          inked.push(/[\u4e00-\u9fff]/.test(text));
        }
        assert.ok(inked.every((x) => x), `blank pages among ${inked}`);
        // As many pages as the .tex gives in the same paper and text size.
        const expected = texPages(sheet.file) ?? sheet.pages;
        if (expected) assert.strictEqual(pages, expected);
      });
      assert.deepStrictEqual(requests, [], 'the page asks for nothing beyond itself');
      await page.close();
    }
  } finally {
    await browser.close();
  }
});
