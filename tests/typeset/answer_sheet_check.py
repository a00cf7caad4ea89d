#!/usr/bin/env python3
"""The question sheet and its answer sheet of one plain text (ribaso -a),
typeset and measured in the PDF.

- Every answer written after "@" is in the text of the answer sheet and not
  on the question sheet; the question text is in both.
- The answer sheet shows what the passage's mode hides: it has more ink.
- The answer spaces, the name line and the brackets of a label are drawn:
  the question sheet has more ink than the same sheet with the answer spaces
  and the name line left out, and more than with the label written without
  brackets.

    answer_sheet_check.py ENGINE REPO RIBASO WORK
"""
import os
import re
import shutil
import subprocess
import sys
import unicodedata

HEADERS = {"lualatex": "xb4w", "uplatex": "ub4w"}
NAME = "answers"


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def typeset(engine, work, name):
    env = dict(os.environ, TEXINPUTS=os.path.join(REPO, "tex") + "//:")
    steps = [[engine, "-interaction=nonstopmode", "-halt-on-error", name + ".tex"]]
    if engine == "uplatex":
        steps.append(["dvipdfmx", "-q", name + ".dvi"])
    for step in steps:
        if subprocess.run(step, cwd=work, env=env, stdout=subprocess.DEVNULL,
                          stderr=subprocess.DEVNULL).returncode != 0:
            fail(f"{engine} stopped on {name}.tex")
    log = open(os.path.join(work, name + ".log"), encoding="utf-8", errors="replace").read()
    bad = re.findall(r"^!.*|Undefined control sequence|Missing character|Overfull \\[hv]box", log, re.M)
    if bad:
        fail(f"problems in {name}.log: {bad[:3]}")
    return os.path.join(work, name + ".pdf")


def text_of(pdf):
    out = subprocess.run(["pdftotext", "-raw", pdf, "-"], capture_output=True, text=True, check=True).stdout
    # upLaTeX's text holds the vertical forms (︵ ︒): compared in NFKC.
    return re.sub(r"\s", "", unicodedata.normalize("NFKC", out))


def ink(pdf):
    """Dark pixels of the first page at 100 dpi."""
    out = subprocess.run(["pdftoppm", "-r", "100", "-gray", "-f", "1", "-l", "1", pdf],
                         capture_output=True, check=True).stdout
    header_end = 0
    fields = 0
    while fields < 4:  # P5, width, height, maxval
        while out[header_end:header_end + 1].isspace():
            header_end += 1
        while not out[header_end:header_end + 1].isspace():
            header_end += 1
        fields += 1
    pixels = out[header_end + 1:]
    return sum(1 for b in pixels if b < 128)


def sheet(engine, work, plain, reading):
    """Runs ribaso -a on the two texts in work and typesets both sheets."""
    os.makedirs(work, exist_ok=True)
    with open(os.path.join(work, NAME + ".txt"), "w", encoding="utf-8") as f:
        f.write(plain)
    with open(os.path.join(work, NAME + "_kun.txt"), "w", encoding="utf-8") as f:
        f.write(reading)
    run = subprocess.run([RIBASO, "-a", NAME, NAME + "_kun", HEADERS[engine]], cwd=work,
                         env=dict(os.environ, RIBASO_DATA=os.path.join(REPO, "data")),
                         capture_output=True, text=True)
    if run.returncode != 0:
        fail(f"ribaso -a ended with {run.returncode}:\n{run.stdout}")
    return typeset(engine, work, NAME), typeset(engine, work, NAME + "_answer")


def main():
    global REPO, RIBASO
    engine, REPO, RIBASO, work = sys.argv[1], os.path.abspath(sys.argv[2]), os.path.abspath(sys.argv[3]), sys.argv[4]
    shutil.rmtree(work, ignore_errors=True)
    fixture = os.path.join(REPO, "tests", "fixtures", "typeset", "answers")
    plain = open(os.path.join(fixture, NAME + ".txt"), encoding="utf-8").read()
    reading = open(os.path.join(fixture, NAME + "_kun.txt"), encoding="utf-8").read()

    question, answer = sheet(engine, os.path.join(work, "full"), plain, reading)
    q_text, a_text = text_of(question), text_of(answer)
    answers = [unicodedata.normalize("NFKC", a.strip()) for a in re.findall(r"@(.*)", plain)]
    if not answers:
        fail("the fixture has no answers")
    # An answer may also stand in the question ("ア" of a label): the answer
    # sheet holds it once more than the question sheet.
    for a in answers:
        if a_text.count(a) <= q_text.count(a):
            fail(f"answer {a}: {a_text.count(a)} times on the answer sheet, {q_text.count(a)} on the question sheet")
    for line in ["傍線部（ア）を書き下し文に改めよ。", "人をして書を読ましむ"]:
        line = unicodedata.normalize("NFKC", line)
        if line not in q_text or line not in a_text:
            fail(f"question text {line} missing from a sheet")
    q_ink, a_ink = ink(question), ink(answer)
    if a_ink <= q_ink:
        fail(f"the answer sheet ({a_ink} dark pixels) shows no more than the question sheet ({q_ink})")

    no_space = "".join(l for l in plain.splitlines(True) if not re.match(r"#(解答欄|氏名欄)", l))
    bare, _ = sheet(engine, os.path.join(work, "no_space"), no_space, reading)
    bare_ink = ink(bare)
    # A cell's outline at 100 dpi is well over a hundred dark pixels.
    if q_ink - bare_ink < 12 * 100:
        fail(f"answer spaces drew {q_ink - bare_ink} dark pixels")

    unbracketed, _ = sheet(engine, os.path.join(work, "no_brackets"), plain.replace("((ア))", "(kkア)"), reading)
    if ink(unbracketed) >= q_ink:
        fail("the label (ア) has no more ink than ア: its brackets are not drawn")
    print(f"ok: {len(answers)} answers on the answer sheet only; dark pixels question {q_ink}, "
          f"answer {a_ink}, without answer spaces {bare_ink}")


if __name__ == "__main__":
    main()
