#!/usr/bin/env python3
# Writes resources/HilfeAppMobile/Brisolt_Hilfe.pdf, the short help that Brisolt's "?" opens:
# one A4 page, the standard Helvetica fonts, WinAnsi encoding. Run it after changing the text.
import os

LINES = [
    ("B", 18, "Brisolt \u2013 Kataloge f\u00fcr die mobile App"),
    ("", 10, ""),
    ("", 11, "Brisolt bereitet einen Preiskatalog des aktiven Mandanten f\u00fcr die mobile App auf."),
    ("", 11, "Der Katalog wird in einer Tabelle gezeigt, gegliedert und als App-Katalogdatei gespeichert."),
    ("", 10, ""),
    ("B", 13, "1. Katalog laden"),
    ("", 11, "Men\u00fc Datei: einen Katalog des Mandanten w\u00e4hlen oder eine gespeicherte App-Katalogdatei \u00f6ffnen."),
    ("", 11, "Der Balken oben zeigt, wie weit das Laden ist. Kurzname und Bezeichnung stehen im Kopf."),
    ("", 10, ""),
    ("B", 13, "2. Gliedern"),
    ("", 11, "Zeile w\u00e4hlen und mit den Kn\u00f6pfen links als Haupttitel (H), Untertitel (U) oder Position (P)"),
    ("", 11, "markieren. Die Grenzen f\u00fcr Haupt- und Untertitel stehen in den beiden Zahlenfeldern oben."),
    ("", 11, "Die Pr\u00fcfung (H\u00e4kchen) meldet Zeilen, die noch keiner Art zugeordnet sind oder die Grenzen sprengen."),
    ("", 10, ""),
    ("B", 13, "3. Bearbeiten"),
    ("", 11, "Neue Zeile, Zeilen l\u00f6schen, Zeile nach oben oder unten schieben, nur Titel oder alles anzeigen."),
    ("", 11, "Texte und Preise werden direkt in der Tabelle ge\u00e4ndert; Enter geht zur n\u00e4chsten Zelle."),
    ("", 10, ""),
    ("B", 13, "4. Speichern und weitergeben"),
    ("", 11, "OK pr\u00fcft die Tabelle und speichert sie in die ge\u00f6ffnete App-Katalogdatei."),
    ("", 11, "Der Katalog l\u00e4sst sich auch als Excel-Arbeitsmappe speichern, drucken oder per Mail versenden."),
    ("", 10, ""),
    ("B", 13, "5. Mandant wechseln"),
    ("", 11, "Men\u00fc Datei, Mandant: einen anderen Mandanten w\u00e4hlen. Danach wird ein Katalog neu geladen."),
    ("", 10, ""),
    ("", 9, "Der zweite Knopf in der Titelleiste \u00f6ffnet das Schulungsvideo auf der Webseite."),
]


def escaped(text):
    out = b""
    for c in text.encode("cp1252"):
        ch = bytes([c])
        if ch in b"()\\":
            out += b"\\" + ch
        elif c > 126:
            out += b"\\%03o" % c
        else:
            out += ch
    return out


def main():
    content = b"BT\n"
    y = 800
    for style, size, text in LINES:
        content += b"%s %d Tf\n1 0 0 1 56 %d Tm\n(%s) Tj\n" % (b"/F2" if style == "B" else b"/F1", size, y, escaped(text))
        y -= int(size * 1.6)
    content += b"ET\n"
    objects = [
        b"<< /Type /Catalog /Pages 2 0 R >>",
        b"<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        b"<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Resources << /Font << /F1 4 0 R /F2 5 0 R >> >>"
        b" /Contents 6 0 R >>",
        b"<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>",
        b"<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica-Bold /Encoding /WinAnsiEncoding >>",
        b"<< /Length %d >>\nstream\n" % len(content) + content + b"endstream",
        b"<< /Title (Brisolt Hilfe) /Producer (Tessaro) >>",
    ]
    pdf = b"%PDF-1.4\n"
    offsets = []
    for number, body in enumerate(objects, 1):
        offsets.append(len(pdf))
        pdf += b"%d 0 obj\n" % number + body + b"\nendobj\n"
    xref = len(pdf)
    pdf += b"xref\n0 %d\n0000000000 65535 f \n" % (len(objects) + 1)
    for o in offsets:
        pdf += b"%010d 00000 n \n" % o
    pdf += b"trailer\n<< /Size %d /Root 1 0 R /Info 7 0 R >>\nstartxref\n%d\n%%%%EOF\n" % (len(objects) + 1, xref)
    target = os.path.join(os.path.dirname(__file__), "..", "..", "resources", "HilfeAppMobile", "Brisolt_Hilfe.pdf")
    with open(target, "wb") as f:
        f.write(pdf)


if __name__ == "__main__":
    main()
