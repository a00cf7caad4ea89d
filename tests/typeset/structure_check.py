#!/usr/bin/python3
"""The structure tree of a PDF: prints, one a line, the /Alt of every
element that has one, in the order of the tree, and fails when the PDF has
no /StructTreeRoot, no /MarkInfo with /Marked true, or an element whose
marked content names a page without /StructParents.
   usage: structure_check.py <pdf>"""
import sys

from pdfminer.pdfdocument import PDFDocument
from pdfminer.pdfpage import PDFPage
from pdfminer.pdfparser import PDFParser
from pdfminer.pdftypes import PDFObjRef, resolve1
from pdfminer.psparser import PSLiteral


def text(value):
    value = resolve1(value)
    if isinstance(value, bytes):
        if value.startswith(b"\xfe\xff"):
            return value[2:].decode("utf-16-be")
        return value.decode("latin-1")
    return str(value)


def name(value):
    value = resolve1(value)
    return value.name if isinstance(value, PSLiteral) else str(value)


def walk(element, pages_with_parents, alts, problems):
    element = resolve1(element)
    if isinstance(element, list):
        for kid in element:
            walk(kid, pages_with_parents, alts, problems)
        return
    if not isinstance(element, dict):
        return
    if name(element.get("Type")) == "MCR":
        page = element.get("Pg")
        if isinstance(page, PDFObjRef) and page.objid not in pages_with_parents:
            problems.append(f"marked content on object {page.objid}, a page without /StructParents")
        return
    if "Alt" in element:
        alts.append(text(element["Alt"]))
    if "K" in element:
        walk(element["K"], pages_with_parents, alts, problems)


def main(path):
    with open(path, "rb") as pdf:
        document = PDFDocument(PDFParser(pdf))
        catalog = document.catalog
        problems = []
        mark_info = resolve1(catalog.get("MarkInfo")) or {}
        if resolve1(mark_info.get("Marked")) is not True:
            problems.append("no /MarkInfo with /Marked true")
        if "StructTreeRoot" not in catalog:
            problems.append("no /StructTreeRoot")
        pages_with_parents = {page.pageid for page in PDFPage.create_pages(document)
                              if "StructParents" in page.attrs}
        alts = []
        if not problems:
            walk(resolve1(catalog["StructTreeRoot"]).get("K"), pages_with_parents, alts, problems)
    for alt in alts:
        print(alt)
    for problem in problems:
        print(f"FAIL: {path}: {problem}", file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
