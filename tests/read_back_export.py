#!/usr/bin/env python3
"""Reads a spreadsheet export and tirasol-cli's --append output back with
Python's csv module, as a spreadsheet or a script would.

Usage: read_back_export.py INPUT OUTPUT

Checks that every output row starts with its input row, field for field, and
prints what the tool added to each row, one row a line, fields joined by |,
after a first line that says whether the output starts with a byte-order mark
and whether every line ends in CR LF.
"""
import csv
import sys


def rows(path):
    with open(path, encoding="utf-8-sig", newline="") as f:
        return list(csv.reader(f, delimiter=";"))


def main():
    input_path, output_path = sys.argv[1], sys.argv[2]
    with open(output_path, "rb") as f:
        raw = f.read()
    lines = raw.split(b"\n")[:-1]
    print("bom" if raw.startswith(b"\xef\xbb\xbf") else "no bom",
          "crlf" if lines and all(line.endswith(b"\r") for line in lines) else "not crlf")
    given, written = rows(input_path), rows(output_path)
    if len(given) != len(written):
        sys.exit(f"{len(given)} rows in, {len(written)} out")
    for number, (before, after) in enumerate(zip(given, written), start=1):
        if after[: len(before)] != before:
            sys.exit(f"row {number}: the input's columns changed: {before} became {after[:len(before)]}")
        print("|".join(after[len(before):]))


if __name__ == "__main__":
    main()
