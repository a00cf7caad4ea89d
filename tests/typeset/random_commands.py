#!/usr/bin/env python3
"""Property test: every sheet ribaso writes compiles, and its answer sheet.

Generates plain texts of random document lines (every document command with
good, missing, odd and out-of-range values, "&" and "/" lines in any order,
TeX specials, references, passages) and documents that nest the commands
opening lists, columns and line spacing up to and beyond what LaTeX and the
environment stack take, runs ribaso on each and typesets the
result with the engine. A TeX error fails the test and keeps the plain text
that caused it, with its seed, in the work folder. The sheets in
tests/fixtures/typeset/sheets/ (NAME.txt with NAME_kun.txt), inputs that
once failed, are compiled first.

    random_commands.py ENGINE REPO RIBASO WORK [--documents N] [--nested N] [--seed S]
"""
import argparse
import os
import random
import shutil
import subprocess
import sys

HEADERS = {"lualatex": "xb4w", "uplatex": "ub4w"}

PASSAGES = [
    ("學而時習之、不亦說乎。", "學びて時に之を習ふ、亦た說ばしからずや。"),
    ("有朋自遠方來、不亦樂乎。", "朋有り遠方より來たる、亦た樂しからずや。"),
    ("人不知而不慍、不亦君子乎。", "人知らずして慍みず、亦た君子ならずや。"),
    ("王欲観察之。", "王之を観察せんと欲す。"),
    ("使人読書。", "人をして書を読ましむ。"),
]
# The mode text that may open a passage: annotations, size, line spacing.
MODE_TEXTS = ["", "", "<k>", "<W=2.0>", "<W=99999>", "<w=-1>", "<W=0>", "<aS>", "<W=>"]
CHOICE_STYLES = ["アイウ", "丸数字", "丸アイウ", "漢数字", "イロハ", "ABC", ""]
SHOMON_STYLES = ["問一", "問１", "問1", "第一", ""]
WORDS = ["次の文を読め。", "傍線部を訳せ。", "友人", "師匠", "50%", "$x$", "a_b^c", "~", "{", "}", "\\par",
         "R(p1)", "(注)", "#", "＆", "／", "　", "", "x" * 70]


def number(rnd):
    return rnd.choice(["2", "1.5", "0", "-3", "3", "99", "1e9", "abc", "", "0.0001", "1e300", "20", "-1e9"])


def choices(rnd):
    text = ""
    if rnd.random() < 0.5:
        text += "$" + rnd.choice(WORDS)
    for _ in range(rnd.randrange(0, 13)):
        text += "&" + rnd.choice(WORDS)
    return text


def style_part(rnd, styles):
    return rnd.choice(["", "=" + rnd.choice(styles)])


def answer(rnd):
    return rnd.choice(["", "", "@" + rnd.choice(WORDS), "@" + "学" * rnd.randrange(0, 30)])


def command_line(rnd):
    kind = rnd.randrange(16)
    w = rnd.choice(WORDS)
    if kind == 0:
        return "#表題" + w + rnd.choice(["", "=" + rnd.choice(WORDS)])
    if kind == 1:
        return "#大問" + w
    if kind == 2:
        return "#小問" + style_part(rnd, SHOMON_STYLES)
    if kind == 3:
        return "#選択縦並び" + style_part(rnd, CHOICE_STYLES) + choices(rnd)
    if kind == 4:
        return "#選択横並び" + style_part(rnd, CHOICE_STYLES) + (choices(rnd) if rnd.random() < 0.3 else "")
    if kind == 5:
        return "#選択括弧付" + style_part(rnd, CHOICE_STYLES) + choices(rnd)
    if kind == 6:
        return "#段組" + rnd.choice(["", "="]) + number(rnd)
    if kind == 7:
        return "#改行幅全体" + rnd.choice(["", "="]) + number(rnd)
    if kind == 8:
        return w + "#改行幅一行" + rnd.choice(["", "="]) + number(rnd)
    if kind == 9:
        return w + "#文字空け" + rnd.choice(["", "="]) + number(rnd) + rnd.choice(["　", " ", ""]) + rnd.choice(WORDS)
    if kind == 10:
        return "#下詰め" + w
    if kind == 11:
        return "#" + rnd.choice(["命令", "表", "", "段"]) + w
    if kind == 12:
        return "#解答欄" + rnd.choice(["", w]) + rnd.choice(["", "=", "=線"]) + number(rnd) + answer(rnd)
    if kind == 13:
        return "#氏名欄" + rnd.choice(["", "=" + w, "=年,組,番,氏名", "=、,"])
    if kind == 14:
        return "#注" + rnd.choice(["", w])
    return w + "#" + w


def document_line(rnd):
    kind = rnd.randrange(7)
    w = rnd.choice(WORDS)
    if kind == 0:
        return "&" + w + answer(rnd)
    if kind == 1:
        return "&" + w + "/"
    if kind == 2:
        return w + "/"
    if kind == 3:
        return "/"
    if kind == 4:
        return w + "&" + rnd.choice(WORDS) + "&" + rnd.choice(WORDS)
    if kind == 5:
        return ""
    return w


def document(rnd, lines):
    plain, reading = [], []
    for _ in range(lines):
        r = rnd.random()
        if r < 0.45:
            plain.append(command_line(rnd))
        elif r < 0.85:
            plain.append(document_line(rnd))
        else:
            text, kun = rnd.choice(PASSAGES)
            # A passage may stand in an item, with a stretch in one mode and note marks.
            text = rnd.choice(["", "{k", "{bn"]) + text.replace("。", rnd.choice(["", "*1"]) + "。")
            plain.append(rnd.choice(["", "", "&"]) + "<" + rnd.choice(MODE_TEXTS) + text + ">" + answer(rnd))
            reading.append(kun)
    return "\n".join(plain) + "\n", "\n".join(reading) + "\n"


# Commands that open an environment closed by "/": lists, columns, spacing.
OPENERS = ["#小問", "#小問=問一", "#選択横並び", "#選択横並び=丸数字", "#段組=2", "#段組=3", "#改行幅全体=1.5",
           "#改行幅全体=1.2"]
# Deeper than LaTeX's four lists and the stack's ten environments.
MAX_NESTING = 16


def nested_document(rnd):
    plain, reading = [], []
    depth = rnd.randrange(1, MAX_NESTING + 1)
    for _ in range(depth):
        plain.append(rnd.choice(OPENERS))
        for _ in range(rnd.randrange(3)):
            r = rnd.random()
            if r < 0.5:
                plain.append("&" + rnd.choice(WORDS))
            elif r < 0.65:
                plain.append("#選択縦並び=アイウ" + choices(rnd))
            elif r < 0.8:
                plain.append("#選択括弧付=アイウ" + choices(rnd))
            elif r < 0.9:
                text, kun = rnd.choice(PASSAGES)
                plain.append("<" + text + ">")
                reading.append(kun)
            else:
                plain.append(rnd.choice(WORDS))
    plain += [rnd.choice(["/", "&" + rnd.choice(WORDS) + "/"]) for _ in range(rnd.randrange(depth + 3))]
    return "\n".join(plain) + "\n", "\n".join(reading) + "\n"


def tex_errors(log_path):
    try:
        with open(log_path, encoding="utf-8", errors="replace") as log:
            lines = log.read().splitlines()
    except OSError:
        return ["no log"]
    errors = []
    for i, line in enumerate(lines):
        if line.startswith("!"):
            errors.append("\n".join(lines[i:i + 6]))
    return errors


def typeset(engine, work, name):
    env = dict(os.environ)
    if engine == "lualatex":
        cmd = [["lualatex", "-interaction=nonstopmode", "-halt-on-error", name + ".tex"]]
    else:
        cmd = [["uplatex", "-interaction=nonstopmode", "-halt-on-error", name + ".tex"],
               ["dvipdfmx", "-q", name + ".dvi"]]
    for c in cmd:
        done = subprocess.run(c, cwd=work, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                              timeout=300)
        if done.returncode != 0:
            return tex_errors(os.path.join(work, name + ".log")) or ["%s exited with %d" % (c[0], done.returncode)]
    errors = tex_errors(os.path.join(work, name + ".log"))
    if not os.path.getsize(os.path.join(work, name + ".pdf")):
        errors.append("no PDF")
    return errors


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("engine", choices=sorted(HEADERS))
    parser.add_argument("repo")
    parser.add_argument("ribaso")
    parser.add_argument("work")
    parser.add_argument("--documents", type=int, default=6)
    parser.add_argument("--nested", type=int, default=4)
    parser.add_argument("--lines", type=int, default=60)
    parser.add_argument("--seed", type=int, default=int(os.environ.get("RIBASO_PROPERTY_SEED", "1")))
    args = parser.parse_args()

    shutil.rmtree(args.work, ignore_errors=True)
    os.makedirs(args.work)
    shutil.copytree(os.path.join(args.repo, "data"), os.path.join(args.work, "data"))
    os.environ["TEXINPUTS"] = os.path.join(args.repo, "tex") + "//:"
    sheets = []
    fixtures = os.path.join(args.repo, "tests", "fixtures", "typeset", "sheets")
    for file in sorted(os.listdir(fixtures)):
        if file.endswith(".txt") and not file.endswith("_kun.txt"):
            name = file[:-len(".txt")]
            shutil.copy(os.path.join(fixtures, file), args.work)
            shutil.copy(os.path.join(fixtures, name + "_kun.txt"), args.work)
            sheets.append((name, "fixture " + name))
    drawn = [(n, lambda rnd: document(rnd, args.lines)) for n in range(args.documents)]
    drawn += [(500 + n, nested_document) for n in range(args.nested)]
    for n, draw in drawn:
        seed = args.seed * 1000 + n
        plain, reading = draw(random.Random(seed))
        name = "sheet%d" % seed
        with open(os.path.join(args.work, name + ".txt"), "w", encoding="utf-8") as f:
            f.write(plain)
        with open(os.path.join(args.work, name + "_kun.txt"), "w", encoding="utf-8") as f:
            f.write(reading)
        sheets.append((name, "seed %d" % seed))
    failures = 0
    for name, what in sheets:
        run = subprocess.run([args.ribaso, "-a", name, name + "_kun", HEADERS[args.engine]], cwd=args.work,
                             capture_output=True, timeout=120)
        if run.returncode not in (0, 2) or not os.path.exists(os.path.join(args.work, name + ".tex")):
            print("%s: ribaso exited with %d\n%s" % (what, run.returncode, run.stdout.decode()[-2000:]))
            failures += 1
            continue
        errors = typeset(args.engine, args.work, name) + typeset(args.engine, args.work, name + "_answer")
        if errors:
            print("%s: %s stopped on %s.tex (plain text %s.txt kept in %s):" % (what, args.engine, name, name, args.work))
            print("\n".join(errors[:3]))
            failures += 1
    print("%d of %d sheets compiled with %s" % (len(sheets) - failures, len(sheets), args.engine))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
