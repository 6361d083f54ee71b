#!/usr/bin/env python3
"""Moves the Chinese texts of the compiled {"中文", "English"} pairs into a Qt translation file.

Each pair in the given sources becomes QT_TRANSLATE_NOOP3("Tarvex", "English", "name") with the
English text as the source, and its Chinese text goes into the translation file as that source's
translation. Where one English text stands for different Chinese ones, the disambiguation (the
name of the text's table entry) keeps them apart; elsewhere it is empty. Run once; afterwards
the translation file is kept with lupdate and Linguist.
"""
import re
import sys
from xml.sax.saxutils import escape

STRING = r'"(?:[^"\\]|\\.)*"'
LITERAL = rf'{STRING}(?:\s*{STRING})*'
PAIR = re.compile(rf'\{{\s*({LITERAL})\s*,\s*({LITERAL})\s*\}}')
NAME = re.compile(r'(\w+)\s*(?:\{\{|\{|=\s*\{)')


def Decode(literal):
    parts = re.findall(STRING, literal)
    text = ''.join(p[1:-1] for p in parts)
    return re.sub(r'\\(.)', lambda m: {'n': '\n', 't': '\t'}.get(m.group(1), m.group(1)), text)


def Encode(text):
    return '"' + text.replace('\\', '\\\\').replace('"', '\\"').replace('\n', '\\n') + '"'


def main(ts_path, files):
    found = []  # (file, start, end, chinese, english, name)
    for path in files:
        source = open(path, encoding='utf-8').read()
        for m in PAIR.finditer(source):
            chinese, english = Decode(m.group(1)), Decode(m.group(2))
            if all(ord(c) < 128 for c in chinese) and chinese != english:
                if not re.search(r'[^\x00-\x7f]', m.group(0)):
                    continue  # not a text pair
            names = NAME.findall(source[max(0, m.start() - 400):m.start() + 1])
            stem = path.rsplit('/', 1)[-1].split('.')[0]
            name = f'{stem}::{names[-1]}' if names else stem
            found.append((path, m.start(), m.end(), chinese, english, name))
    chineseOf = {}
    for _, _, _, chinese, english, _ in found:
        chineseOf.setdefault(english, set()).add(chinese)
    entries = {}  # (english, comment) -> chinese
    replaced = {}
    for path, start, end, chinese, english, name in found:
        comment = name if len(chineseOf[english]) > 1 else ''
        k = 2
        base = comment
        while (english, comment) in entries and entries[(english, comment)] != chinese:
            comment = f'{base} {k}'
            k += 1
        entries[(english, comment)] = chinese
        replaced.setdefault(path, []).append(
            (start, end, f'{{QT_TRANSLATE_NOOP3("Tarvex", {Encode(english)}, {Encode(comment)})}}'))
    for path, edits in replaced.items():
        source = open(path, encoding='utf-8').read()
        for start, end, text in sorted(edits, reverse=True):
            source = source[:start] + text + source[end:]
        open(path, 'w', encoding='utf-8').write(source)
    with open(ts_path, 'w', encoding='utf-8') as ts:
        ts.write('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        ts.write('<TS version="2.1" language="zh_CN" sourcelanguage="en">\n<context>\n')
        ts.write('    <name>Tarvex</name>\n')
        for (english, comment), chinese in sorted(entries.items()):
            ts.write('    <message>\n')
            ts.write(f'        <source>{escape(english)}</source>\n')
            if comment:
                ts.write(f'        <comment>{escape(comment)}</comment>\n')
            ts.write(f'        <translation>{escape(chinese)}</translation>\n')
            ts.write('    </message>\n')
        ts.write('</context>\n</TS>\n')
    print(f'{len(found)} pairs, {len(entries)} entries, {len(replaced)} files', file=sys.stderr)


if __name__ == '__main__':
    main(sys.argv[1], sys.argv[2:])
