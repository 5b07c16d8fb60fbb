#!/usr/bin/env python3
"""Writes tests/fixtures/excel/sample.xls: a minimal BIFF8 workbook in a compound document,
two sheets with shared strings (one of them UTF-16) and numbers. Run once; the file is kept."""
import struct, sys

def rec(kind, data):
    return struct.pack('<HH', kind, len(data)) + data

def bof(dt):
    return rec(0x0809, struct.pack('<HHHHII', 0x0600, dt, 0x0DBB, 0x07CC, 0, 6))

def xlstr(s):
    try:
        b = s.encode('latin-1')
        return struct.pack('<HB', len(s), 0) + b
    except UnicodeEncodeError:
        return struct.pack('<HB', len(s), 1) + s.encode('utf-16-le')

def sheet(cells):
    rows = max(r for r, c, v in cells) + 1
    cols = max(c for r, c, v in cells) + 1
    out = bof(0x0010) + rec(0x0200, struct.pack('<IIHHH', 0, rows, 0, cols, 0))
    for r, c, v in cells:
        if isinstance(v, str):
            out += rec(0x00FD, struct.pack('<HHHI', r, c, 15, strings.index(v)))
        else:
            out += rec(0x0203, struct.pack('<HHHd', r, c, 15, float(v)))
    return out + rec(0x000A, b'')

sheets = [
    ('Kunden', [(0, 0, 'Nr'), (0, 1, 'Name'), (0, 2, 'Betrag'),
                (1, 0, 101), (1, 1, 'Müller AG'), (1, 2, 1234.5),
                (2, 0, 102), (2, 1, '€ Euro-Kunde'), (2, 2, -7.25),
                (4, 1, 'nach Lücke')]),
    ('Zweites', [(0, 0, 'B'), (1, 1, 42)]),
]
strings = []
for _, cells in sheets:
    for _, _, v in cells:
        if isinstance(v, str) and v not in strings:
            strings.append(v)

xf = b''.join(rec(0x00E0, struct.pack('<HHHHHHIIH', 0, 0, 0xFFF5 if i < 15 else 0x0001, 0x20, 0, 0, 0, 0, 0x20C0))
              for i in range(16))
font = rec(0x0031, struct.pack('<HHHHHBBBB', 200, 0, 0x7FFF, 400, 0, 0, 0, 0, 0) + struct.pack('<BB', 5, 0) + 'Arial'.encode('latin-1'))
sst = rec(0x00FC, struct.pack('<II', len(strings), len(strings)) + b''.join(xlstr(s) for s in strings))

def globals_(offsets):
    g = bof(0x0005) + rec(0x0042, struct.pack('<H', 1200)) + rec(0x0022, struct.pack('<H', 0))
    g += font * 5 + xf
    for (name, _), off in zip(sheets, offsets):
        g += rec(0x0085, struct.pack('<IBB', off, 0, 0) + struct.pack('<BB', len(name), 0) + name.encode('latin-1'))
    return g + sst + rec(0x000A, b'')

bodies = [sheet(c) for _, c in sheets]
glen = len(globals_([0] * len(sheets)))
offsets, pos = [], glen
for b in bodies:
    offsets.append(pos)
    pos += len(b)
stream = globals_(offsets) + b''.join(bodies)
if len(stream) < 4096:              # keep it out of the mini stream
    stream += b'\0' * (4096 - len(stream))

SECT = 512
n = (len(stream) + SECT - 1) // SECT
stream_padded = stream + b'\0' * (n * SECT - len(stream))
FREE, END, FATSECT = 0xFFFFFFFF, 0xFFFFFFFE, 0xFFFFFFFD
# sector 0 the FAT, 1 the directory, 2.. the stream
fat = [FATSECT, END] + [3 + i if i < n - 1 else END for i in range(n)]
fat += [FREE] * (128 - len(fat))
header = b'\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1' + b'\0' * 16 + struct.pack('<HHHHH', 0x3E, 3, 0xFFFE, 9, 6)
header += b'\0' * 6 + struct.pack('<IIIIIIIII', 0, 1, 1, 0, 4096, END, 0, END, 0)
header += struct.pack('<I', 0) + struct.pack('<I', FREE) * 108

def dirent(name, kind, child, start, size):
    n16 = (name + '\0').encode('utf-16-le') if name else b''
    e = n16 + b'\0' * (64 - len(n16))
    e += struct.pack('<HBB', len(n16), kind, 1)
    e += struct.pack('<III', FREE, FREE, child)
    e += b'\0' * 16 + struct.pack('<I', 0) + b'\0' * 16
    e += struct.pack('<III', start, size, 0)
    return e

d = dirent('Root Entry', 5, 1, END, 0) + dirent('Workbook', 2, FREE, 2, len(stream))
d += (b'\0' * 64 + struct.pack('<HBB', 0, 0, 0) + struct.pack('<III', FREE, FREE, FREE) + b'\0' * 36 + b'\0' * 12) * 2
assert len(header) == 512 and len(d) == 512, (len(header), len(d))
data = header + b''.join(struct.pack('<I', x) for x in fat) + d + stream_padded
open(sys.argv[1] if len(sys.argv) > 1 else 'sample.xls', 'wb').write(data)
