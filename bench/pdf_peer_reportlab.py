#!/usr/bin/env python3
"""The PDF writing benchmark's document written by a peer library.

The same five Letter pages as BM_WorksheetSizedDocumentToPdf in
bench_printing.cpp (per page 100 rows of four texts in Arial 9, a rule under
each row and a frame: 2,000 text runs in all), written with ReportLab and an
embedded TrueType font, as the program embeds its fonts. ReportLab is used
for this comparison only (Debian package python3-reportlab); the program
does not depend on it.

    python3 bench/pdf_peer_reportlab.py [repetitions]

Prints the median and lowest elapsed and CPU time of one document drawn
and written, with an embedded TrueType font and with a standard PDF font.
"""
import os
import statistics
import subprocess
import sys
import tempfile
import time

from reportlab.pdfbase import pdfmetrics
from reportlab.pdfbase.ttfonts import TTFont
from reportlab.pdfgen import canvas
from reportlab.lib.pagesizes import letter

TW = 1 / 20.0  # points per twip


def font_file(name):
    out = subprocess.run(["fc-match", "-f", "%{file}", name], capture_output=True, text=True, check=True)
    return out.stdout.strip()


def write(path, font):
    c = canvas.Canvas(path, pagesize=letter, pageCompression=1)
    h = letter[1]
    for page in range(5):
        c.setFont(font, 9)
        for row in range(100):
            y = 1000 + row * 135
            base = h - (y + 9 * 20 * 0.905) * TW  # top of the text cell to its baseline
            c.drawString(800 * TW, base, "%d. Line %d of the worksheet" % (row + 1, page + 1))
            c.drawString(7000 * TW, base, "$ %d" % (1000 + row * 37))
            c.drawString(8800 * TW, base, "$ %d" % (2000 + row * 41))
            c.drawString(10600 * TW, base, "$ %d" % (3000 + row * 13))
            c.line(700 * TW, h - (y + 130) * TW, 11500 * TW, h - (y + 130) * TW)
        c.rect(700 * TW, h - 14600 * TW, 10800 * TW, 13700 * TW)
        c.showPage()
    c.save()


def main():
    reps = int(sys.argv[1]) if len(sys.argv) > 1 else 50
    pdfmetrics.registerFont(TTFont("Arial", font_file("Arial")))
    # The embedded TrueType font is the like-for-like case; the standard
    # Helvetica, which a PDF names without embedding, is the peer's fastest.
    for font, what in (("Arial", "embedded Arial"), ("Helvetica", "standard Helvetica")):
        with tempfile.TemporaryDirectory() as d:
            path = os.path.join(d, "ws.pdf")
            write(path, font)  # warm-up: font parsing, module loading
            wall, cpu = [], []
            for _ in range(reps):
                t, p = time.perf_counter(), time.process_time()
                write(path, font)
                wall.append((time.perf_counter() - t) * 1000)
                cpu.append((time.process_time() - p) * 1000)
        print("reportlab, %s: median %.1f ms elapsed, %.1f ms CPU (lowest %.1f / %.1f) over %d documents"
              % (what, statistics.median(wall), statistics.median(cpu), min(wall), min(cpu), reps))


if __name__ == "__main__":
    main()
