#!/usr/bin/env python3
"""Lists the string literals of the game's code that a player may read, for the
message template (assets/po/shorewatch.pot), and which of them the template lacks.

usage: tools/po/extract.py [--missing] [folder...]   (default: src/hud src/core src/sim)

A candidate is a literal with a letter in it that is not a file name, a key of a
file the game writes, a log line or an include. The list is a starting point for a
person, not a verdict: some candidates are keys (game.cfg's "volume") and some
texts are built from pieces. With --missing it prints only the candidates whose
text is no msgid of the template.
"""
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
LITERAL = re.compile(r'(?<![A-Za-z0-9_])(?:u8)?"((?:[^"\\\n]|\\.)*)"')
SKIP_LINE = re.compile(r'#include|std::cerr|std::clog|throw |\bassert|logLine|\.cfg|\.png|\.ttf|\.wav|\.ogg|\.po"')
KEYLIKE = re.compile(r'^[a-z0-9_.:/\-]*$')  # game.cfg keys, file names, ids


def candidates(folders):
    for folder in folders:
        for base, _, files in os.walk(os.path.join(ROOT, folder)):
            for name in sorted(files):
                if not name.endswith((".cpp", ".h")):
                    continue
                path = os.path.join(base, name)
                with open(path, encoding="utf-8") as source:
                    for number, line in enumerate(source, 1):
                        code = line
                        if code.lstrip().startswith("//") or SKIP_LINE.search(code):
                            continue
                        for match in LITERAL.finditer(code):
                            text = match.group(1)
                            if not re.search(r"[A-Za-z]", text) or KEYLIKE.match(text):
                                continue
                            yield os.path.relpath(path, ROOT), number, text


def template_ids():
    ids = set()
    path = os.path.join(ROOT, "assets", "po", "shorewatch.pot")
    with open(path, encoding="utf-8") as template:
        for match in re.finditer(r'^msgid(?:_plural)? "((?:[^"\\]|\\.)*)"', template.read(), re.M):
            ids.add(match.group(1))
    return ids


def covered(text, known):
    """A text is the template's when it is a msgid, or a piece of one whose
    values the code puts in or chooses: "Hearts left: " of
    "Hearts left: %1", "Muted" of "Sound: Muted"."""
    if text in known:
        return True
    piece = text.strip()
    return bool(piece) and any(piece in msgid for msgid in known)


def main(argv):
    missing = "--missing" in argv
    folders = [a for a in argv[1:] if not a.startswith("--")] or ["src/hud", "src/core", "src/sim"]
    known = template_ids() if missing else set()
    for path, number, text in candidates(folders):
        if missing and covered(text, known):
            continue
        print(f"{path}:{number}: {text}")


if __name__ == "__main__":
    main(sys.argv)
