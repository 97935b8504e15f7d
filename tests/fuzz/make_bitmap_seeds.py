#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the bitmap fuzz target's seeds: small pictures in every layout the loader knows, so the
# fuzzer starts from each decoder path. Run once; the output is committed under corpus/bitmap/.
import os
import struct

out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus", "bitmap")


def info_header(size, width, height, bits, compression=0, colours=0, image_size=0):
    head = struct.pack("<IiiHHIIiiII", 40, width, height, 1, bits, compression, image_size, 2835, 2835, colours, 0)
    return head + b"\0" * (size - 40)


def file_bytes(header, palette, pixels):
    offset = 14 + len(header) + len(palette)
    return b"BM" + struct.pack("<IHHI", offset + len(pixels), 0, 0, offset) + header + palette + pixels


def rows(width, height, bits, value):
    stride = (width * bits + 31) // 32 * 4
    return b"".join(bytes((value(x, y) for x in range(stride))) for y in range(height))


def grey_palette(count):
    return b"".join(bytes((i * 255 // max(1, count - 1),) * 3 + (0,)) for i in range(count))


def write(name, data):
    with open(os.path.join(out, name), "wb") as f:
        f.write(data)


os.makedirs(out, exist_ok=True)
w, h = 5, 3
for bits in (1, 4, 8):
    write(f"rgb{bits}.bmp", file_bytes(info_header(40, w, h, bits, colours=1 << bits), grey_palette(1 << bits),
                                       rows(w, h, bits, lambda x, y: (x * 37 + y * 11) & 0xFF)))
for bits in (16, 24, 32):
    write(f"rgb{bits}.bmp", file_bytes(info_header(40, w, h, bits), b"", rows(w, h, bits, lambda x, y: (x * 53 + y) & 0xFF)))
write("topdown24.bmp", file_bytes(info_header(40, w, -h, 24), b"", rows(w, h, 24, lambda x, y: x ^ y)))
masks = struct.pack("<III", 0xF800, 0x07E0, 0x001F)
write("bitfields16.bmp", file_bytes(info_header(40, w, h, 16, compression=3) + masks, b"",
                                    rows(w, h, 16, lambda x, y: x * 7 + y)))
v5 = info_header(124, w, h, 32, compression=3)
v5 = v5[:40] + struct.pack("<IIII", 0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000) + v5[56:]
write("v5-alpha32.bmp", file_bytes(v5, b"", rows(w, h, 32, lambda x, y: 0x80 + x)))
core = struct.pack("<IHHHH", 12, w, h, 1, 8)
write("os2core8.bmp", file_bytes(core, b"".join(bytes((i, i, i)) for i in range(256)),
                                 rows(w, h, 8, lambda x, y: x + y)))
# Run-length data: a run, a literal, end of line, a jump that skips pixels, end of bitmap.
rle8 = bytes([2, 1, 0, 3, 4, 5, 6, 0, 0, 0, 0, 2, 1, 1, 2, 7, 0, 1])
write("rle8.bmp", file_bytes(info_header(40, w, h, 8, compression=1, colours=16, image_size=len(rle8)),
                             grey_palette(16), rle8))
rle4 = bytes([4, 0x12, 0, 0, 0, 3, 0x34, 0x50, 0, 2, 1, 1, 1, 0x70, 0, 1])
write("rle4.bmp", file_bytes(info_header(40, w, h, 4, compression=2, colours=16, image_size=len(rle4)),
                             grey_palette(16), rle4))
with open(os.path.join(out, "..", "..", "..", "..", "sample", "im", "kor.bmp"), "rb") as f:
    write("sample-kor.bmp", f.read())
