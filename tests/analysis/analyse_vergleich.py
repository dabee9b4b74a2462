#!/usr/bin/env python3
"""Rechnet die vier Ansichten von "tessaril-cli analyse" unabhaengig nach (einfach und langsam,
direkt aus den Dateien des Bibelverzeichnisses) und vergleicht Byte fuer Byte.

Aufruf: analyse_vergleich.py TESSARIL-CLI BIBELVERZEICHNIS
Die Wortfelder entstehen aus der Wortliste des Verzeichnisses; Exit-Status 0, wenn alles gleich ist.
"""
import os
import re
import subprocess
import sys
import tempfile

WORT = re.compile(r"[A-Za-zäöüßÄÖÜ]+")


def zeilen(pfad):
    with open(pfad, "rb") as f:
        text = f.read().decode("utf-8")
    teile = re.split(r"\r\n|\n|\r", text)
    if teile and teile[-1] == "":
        teile.pop()
    return teile


def falten(s):
    return "".join(chr(ord(c) + 32) if "A" <= c <= "Z" else c for c in s).encode("utf-8")


class Bibel:
    def __init__(self, ordner):
        d = lambda n: zeilen(os.path.join(ordner, n))
        self.original = d("Originaltext.txt")
        self.text = d("VersListe_Text.txt")[: len(self.original)]
        von = d("TextMitAdressen_ZeileVon.txt")
        buch, kap, vers = d("TextMitAdressen_Buch.txt"), d("TextMitAdressen_Kapitel.txt"), d("TextMitAdressen_Vers.txt")
        self.buch = [buch[int(von[v])] for v in range(len(self.original))]
        self.adresse = [f"{buch[int(von[v])]} {kap[int(von[v])]},{vers[int(von[v])]}" for v in range(len(self.original))]


def passt_text(feld, text, fragmente, gross):
    if not fragmente:
        woerter = set(WORT.findall(text))
        return any(w in woerter for w in feld if w)
    if gross:
        return any(w in text for w in feld if w)
    t = falten(text)
    return any(falten(w) in t for w in feld if w)


def suchen(b, feld, schritte, modus, von, bis):
    fr, gr = modus
    funde = [v for v in range(von, bis + 1) if passt_text(feld, b.original[v], fr, gr)]
    for art, f in schritte:
        funde = [v for v in funde if passt_text(f, b.text[v], fr, gr) == (art == "und")]
    return sorted(set(funde))


def wort_passt(e, w, modus):
    fr, gr = modus
    if not fr:
        return w == e
    return e in w if gr else falten(e) in falten(w)


def treffer(b, verse, feld, modus):
    eintraege = []
    for e in feld:
        if e and e not in eintraege:
            eintraege.append(e)
    liste = []  # (vers, index im vers, woerter des verses, passende eintraege)
    for v in verse:
        ws = list(WORT.finditer(b.text[v]))
        for i, m in enumerate(ws):
            p = [e for e in eintraege if wort_passt(e, m.group(), modus)]
            if p:
                liste.append((v, i, ws, p))
    return eintraege, liste


def woerter(b, verse, feld, modus):
    eintraege, tr = treffer(b, verse, feld, modus)
    buecher = []
    for v, _, _, _ in tr:
        if b.buch[v] not in buecher:
            buecher.append(b.buch[v])
    zeilen_ = []
    for e in eintraege:
        t = [x for x in tr if e in x[3]]
        zeilen_.append([e, len({x[0] for x in t}), len(t)] + [sum(1 for x in t if b.buch[x[0]] == bu) for bu in buecher])
    zeilen_.sort(key=lambda z: (-z[2], z[0].encode("utf-8")))
    zeilen_.append(["Summe", len(verse), len(tr)] + [sum(1 for x in tr if b.buch[x[0]] == bu) for bu in buecher])
    kopf = ["Wort", "Verse", "Vorkommen"] + buecher
    return [kopf] + [[str(c) for c in z] for z in zeilen_]


def kwic(tr, b, sortierung, n):

    def nachbar(x, d):
        _, i, ws, _ = x
        j = i + d
        return falten(ws[j].group()) if 0 <= j < len(ws) else b""

    schluessel = {
        "stelle": lambda x: (),
        "wort": lambda x: (nachbar(x, 0),),
        "1L": lambda x: (nachbar(x, -1), nachbar(x, 0)),
        "2L": lambda x: (nachbar(x, -2), nachbar(x, -1), nachbar(x, 0)),
        "1R": lambda x: (nachbar(x, 1), nachbar(x, 0)),
        "2R": lambda x: (nachbar(x, 2), nachbar(x, 1), nachbar(x, 0)),
    }[sortierung]
    tr = sorted(tr, key=lambda x: schluessel(x) + (x[0], x[1]))
    aus = [["Stelle", "links", "Wort", "rechts"]]
    for v, i, ws, _ in tr:
        t, m = b.text[v], ws[i]
        aus.append([b.adresse[v], t[max(m.start() - n, 0): m.start()], m.group(), t[m.end(): m.end() + n]])
    return [[c.replace("\t", " ") for c in z] for z in aus]


def kollokationen(b, verse, feld, modus, von, bis, mindestens, anzahl):
    import math
    fund = set(verse)
    a, r = {}, {}
    for v in sorted(fund):
        for w in WORT.findall(b.text[v]):
            a[w] = a.get(w, 0) + 1
    for v in range(von, bis + 1):
        if v not in fund:
            for w in WORT.findall(b.text[v]):
                r[w] = r.get(w, 0) + 1
    c, d = sum(a.values()), sum(r.values())
    zeilen_ = []
    if c and d:
        for w, x in a.items():
            y = r.get(w, 0)
            if any(wort_passt(e, w, modus) for e in feld if e) or x < mindestens or x * d <= y * c:
                continue
            e1, e2 = c * (x + y) / (c + d), d * (x + y) / (c + d)
            g = 2 * (x * math.log(x / e1) + (y * math.log(y / e2) if y else 0))
            zeilen_.append((-g, w.encode("utf-8"), w, x, y, g))
    zeilen_.sort()
    aus = [["Wort", "in Funden", "im Rest", "Log-Likelihood"]]
    for _, _, w, x, y, g in zeilen_[:anzahl]:
        aus.append([w, str(x), str(y), ("%.2f" % g).replace(".", ",")])
    return aus


def tsv(tabelle):
    return "".join("\t".join(z) + "\r\n" for z in tabelle).encode("utf-8")


def main():
    cli, ordner = sys.argv[1], sys.argv[2]
    b = Bibel(ordner)
    wl = zeilen(os.path.join(ordner, "Wortliste.txt"))[1:]
    # Felder aus der Wortliste: haeufige und seltene Woerter, kleine Fragmente.
    felder = {
        "a": wl[100:104] + wl[5000:5003] + ["Gott", "HERR", "Herr", "gott", "Israel", "gibtesnicht"],
        "b": ["Gott", "Herr", "Mose"],
        "c": ["lieb", "Gnade", "err"],
    }
    fehler = 0
    with tempfile.TemporaryDirectory() as tmp:
        for name, f in felder.items():
            with open(os.path.join(tmp, name + ".ut8"), "wb") as d:
                d.write("".join(w + "\r\n" for w in f).encode("utf-8"))  # hoechstens zehn je Zeile
        letzter = len(b.original) - 1
        faelle = []
        for fr, gr in [(False, False), (True, False), (True, True)]:
            for schritte in [[], [("und", "b")], [("nicht", "b")], [("und", "c"), ("nicht", "b")]]:
                faelle.append((fr, gr, schritte, 0, letzter))
        faelle.append((False, False, [], 2000, 9000))
        for fr, gr, schritte, von, bis in faelle:
            feld = "a" if not fr else "c"
            args = [cli, "analyse", ordner, os.path.join(tmp, feld + ".ut8"), "--von", str(von + 1), "--bis", str(bis + 1)]
            if fr:
                args.append("--fragmente")
            if gr:
                args.append("--gross")
            for art, f in schritte:
                args += ["--" + art, os.path.join(tmp, f + ".ut8")]
            verse = suchen(b, felder[feld], [(a, felder[f]) for a, f in schritte], (fr, gr), von, bis)
            erwartet = {("woerter",): tsv(woerter(b, verse, felder[feld], (fr, gr))),
                        ("verteilung",): tsv([["Versnummer", "Stelle"]] + [[str(v + 1), b.adresse[v]] for v in verse])}
            erwartet[("kollokationen",)] = tsv(kollokationen(b, verse, felder[feld], (fr, gr), von, bis, 3, 50))
            erwartet[("kollokationen", "--mindestens", "1", "--anzahl", "400")] = tsv(
                kollokationen(b, verse, felder[feld], (fr, gr), von, bis, 1, 400))
            _, tr = treffer(b, verse, felder[feld], (fr, gr))
            for s in ["stelle", "wort", "1L", "2L", "1R", "2R"]:
                for n in [40, 7]:
                    erwartet[("kwic", "--sortierung", s, "--kontext", str(n))] = tsv(kwic(tr, b, s, n))
            for ansicht, soll in erwartet.items():
                aufruf = args + ["--ansicht"] + list(ansicht)
                ist = subprocess.run(aufruf, capture_output=True).stdout
                zeichen = " ".join(aufruf[3:]).replace(tmp + "/", "")
                if ist != soll:
                    fehler += 1
                    print("VERSCHIEDEN:", zeichen, len(ist), len(soll))
                else:
                    print("gleich:", zeichen, "(%d Zeilen)" % (soll.count(b"\n") - 1))
    print("Fehler:", fehler)
    return 1 if fehler else 0


if __name__ == "__main__":
    sys.exit(main())
