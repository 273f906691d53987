#!/usr/bin/env python3
"""Makes every multiply-add of an LLVM IR file a call of the exact one.

Clang with -ffp-contract=on writes each a*b+c of an expression as
llvm.fmuladd, which a target without fused multiply-add (WebAssembly) would
compute as a product and a sum; glibc's fma calls are llvm.fma. Both become
calls of tirasol_exact_fma, which rounds once.

Usage: contract.py FILE.ll (rewritten in place)
"""
import re
import sys

EXACT = "tirasol_exact_fma"

path = sys.argv[1]
text = open(path).read()
text = re.sub(r"@llvm\.(fmuladd|fma)\.f64\(", "@" + EXACT + "(", text)
lines = []
declared = False
for line in text.split("\n"):
    if line.startswith("declare double @" + EXACT + "("):
        if declared:
            continue
        declared = True
        line = "declare double @" + EXACT + "(double, double, double)"
    lines.append(line)
open(path, "w").write("\n".join(lines))
