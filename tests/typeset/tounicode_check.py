#!/usr/bin/python3
"""Every ToUnicode map of a PDF gives each code some text: a code mapped to
an empty string (<>) is shown by some readers as its glyph number.
   usage: tounicode_check.py <pdf>...
Prints the number of maps read; fails when a PDF has none or any entry maps
to nothing."""
import re
import sys

from pdfminer.pdfdocument import PDFDocument
from pdfminer.pdfparser import PDFParser
from pdfminer.pdftypes import PDFStream, resolve1

ENTRY = re.compile(rb"<[0-9A-Fa-f]+>\s*(?:<[0-9A-Fa-f]+>\s*)?<\s*>")


def maps(path):
    with open(path, "rb") as pdf:
        document = PDFDocument(PDFParser(pdf))
        seen = set()
        for xref in document.xrefs:
            for objid in xref.get_objids():
                if objid in seen:
                    continue
                seen.add(objid)
                try:
                    obj = resolve1(document.getobj(objid))
                except Exception:
                    continue
                if isinstance(obj, PDFStream):
                    data = obj.get_data()
                    if b"begincmap" in data and (b"beginbfchar" in data or b"beginbfrange" in data):
                        yield objid, data


def main(paths):
    failed = False
    for path in paths:
        count = 0
        for objid, data in maps(path):
            count += 1
            empty = ENTRY.findall(data)
            if empty:
                failed = True
                print(f"FAIL: {path}: object {objid} maps {len(empty)} codes to nothing, "
                      f"such as {empty[0].decode()}", file=sys.stderr)
        print(f"{path}: {count} ToUnicode maps")
        if count == 0:
            failed = True
            print(f"FAIL: {path} has no ToUnicode map", file=sys.stderr)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
