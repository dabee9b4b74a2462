#!/usr/bin/env python3
"""Rechnet "tessaril-cli sinnverwandte" unabhaengig nach (einfach, direkt aus den Dateien des
Bibelverzeichnisses und des Thesaurus) und vergleicht Byte fuer Byte.

Aufruf: sinnverwandte_vergleich.py TESSARIL-CLI BIBELVERZEICHNIS [THESAURUS]
Die Sprache kommt aus Sprache.txt (ohne die Datei: de); THESAURUS ist eine .dat-Datei im Format
MyThes (Vorgabe: die der installierten Pakete mythes-de bzw. mythes-en-us). Die Wortfelder entstehen aus der
Wortliste; ganze Woerter, Fragmente und Fragmente mit --gross. Exit-Status 0, wenn alles gleich ist.
"""
import os
import random
import re
import subprocess
import sys
import tempfile

# Woerter und Dateizeilen nach denselben Regeln wie die Nachrechnung der Fundanalyse.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "analysis"))
from analyse_vergleich import WORT, zeilen  # noqa: E402


def falten(s):
    return "".join(chr(ord(c) + 32) if "A" <= c <= "Z" else c for c in s)


def einzeln(w):
    return w != "" and not re.search(r"[ \t_]", w)


AUSGESCHLOSSEN = {"Oberbegriff", "Unterbegriff", "Antonym", "antonym", "generic term", "similar term", "related term"}


def klein_latein(w):
    """A-Z und die lateinischen Grossbuchstaben U+00C0..U+00DE (ohne U+00D7) klein."""
    return "".join(chr(ord(c) + 32) if ("A" <= c <= "Z" or ("\u00c0" <= c <= "\u00de" and c != "\u00d7")) else c
                   for c in w)


def bedeutung(zeile, stichwort):
    """Mitglieder einer Bedeutungszeile: "|" trennt nur ausserhalb von Klammern, Klammern fallen
    weg, das erste Feld ist die Wortart; das Stichwort kommt dazu, wenn die Zeile es nicht nennt."""
    teile, tiefe, aktuell, anmerkungen, anm = [], 0, "", [], ""
    for c in zeile + "|":
        if c == "(":
            if tiefe:
                anm += c
            tiefe += 1
        elif c == ")" and tiefe:
            tiefe -= 1
            if tiefe:
                anm += c
            else:
                anmerkungen.append(anm)
                anm = ""
        elif tiefe:
            anm += c
        elif c == "|":
            teile.append((aktuell, anmerkungen))
            aktuell, anmerkungen = "", []
        else:
            aktuell += c
    if tiefe:  # offene Klammer bis zum Zeilenende: die letzte Anmerkung gehoert zum letzten Mitglied
        anm = anm[:-1]
        teile.append((aktuell, anmerkungen + [anm]))
    r, genannt = [], not stichwort
    for text, anm in teile[1:]:
        w = text.strip(" \t")
        genannt = genannt or klein_latein(w) == stichwort
        angaben = [a.strip(" \t") for x in anm for a in x.split(",")]
        if any(a == "derb" or a.startswith("vulg") or a in AUSGESCHLOSSEN for a in angaben):
            continue
        if einzeln(w):
            r.append(w)
    if not genannt:
        r.append(stichwort)
    return r


def thesaurus(sprache, pfad):
    datei = pfad or ("/usr/share/mythes/th_de_DE_v2.dat" if sprache == "de" else "/usr/share/mythes/th_en_US_v2.dat")
    gruppen = []
    z = zeilen(datei)
    if not z or z[0].strip(" \t") not in ("UTF-8", "utf-8"):
        return gruppen
    stichwort, offen = "", 0
    for zeile in z[1:]:
        if offen:
            offen -= 1
            g = {falten(w) for w in bedeutung(zeile, stichwort)}
            if len(g) >= 2:
                gruppen.append(g)
            continue
        kopf, _, zahl = zeile.rpartition("|")
        if kopf or _:
            if zahl.isdigit() and zahl.isascii():
                w = kopf.strip(" \t")
                stichwort, offen = (klein_latein(w) if einzeln(w) else ""), int(zahl)
    return gruppen


def sinnverwandte(gruppen, wortliste, feld, fragmente, gross):
    if not fragmente:
        feldwoerter = {e for e in feld if e}
    elif gross:
        feldwoerter = {w for w in wortliste if any(e and e in w for e in feld)}
    else:
        feldwoerter = {w for w in wortliste if any(e and falten(e) in falten(w) for e in feld)}
    gefaltet = {falten(f) for f in feldwoerter}
    mit = {}  # gefaltetes Mitglied -> Feldwoerter
    for g in gruppen:
        verwandt = {f for f in feldwoerter if falten(f) in g}
        for m in g:
            if verwandt:
                mit.setdefault(m, set()).update(verwandt)
    aus = [["Vorschlag", "sinnverwandt mit"]]
    for w in sorted(set(wortliste), key=lambda x: x.encode("utf-8")):
        f = falten(w)
        if f in gefaltet or f not in mit:
            continue
        aus.append([w, ", ".join(sorted(mit[f], key=lambda x: x.encode("utf-8")))])
    return "".join("\t".join(z) + "\r\n" for z in aus).encode("utf-8")


def main():
    cli, ordner = sys.argv[1], sys.argv[2]
    pfad = sys.argv[3] if len(sys.argv) > 3 else ""
    sprache = "de"
    if os.path.exists(os.path.join(ordner, "Sprache.txt")):
        sprache = zeilen(os.path.join(ordner, "Sprache.txt"))[0].strip().lower() or "de"
    wortliste = zeilen(os.path.join(ordner, "Wortliste.txt"))[1:]
    # Die Wortliste muss die Woerter des Textes sein, sonst vergleicht man Falsches.
    text = set()
    for z in zeilen(os.path.join(ordner, "VersListe_Text.txt")):
        text.update(WORT.findall(z))
    if text != set(wortliste):
        print("Wortliste.txt passt nicht zum Text:", len(text ^ set(wortliste)), "Unterschiede")
        return 1
    gruppen = thesaurus(sprache, pfad)
    bekannt = set().union(*gruppen) if gruppen else set()
    imthes = [w for w in wortliste if falten(w) in bekannt]
    zufall = random.Random(28)
    felder = {
        "fuenfzig": zufall.sample(imthes, min(50, len(imthes))),
        "klein": (["Gott", "Herr", "Liebe", "Gnade", "gibtesnicht"] if sprache == "de"
                  else ["God", "Lord", "love", "grace", "gibtesnicht"]),
        "fragmente": ["lieb", "gnad", "Herr", "zorn"] if sprache == "de" else ["lov", "grac", "Lord", "wrath"],
    }
    fehler = 0
    with tempfile.TemporaryDirectory() as tmp:
        for name, f in felder.items():
            with open(os.path.join(tmp, name + ".ut8"), "wb") as d:
                d.write("".join(w + "\r\n" for w in f).encode("utf-8"))
        for name in felder:
            for fr, gr in [(False, False), (True, False), (True, True)]:
                if fr and name == "fuenfzig":
                    continue  # 50 ganze Woerter als Fragmente waeren kein sinnvolles Feld
                aufruf = [cli, "sinnverwandte", ordner, os.path.join(tmp, name + ".ut8")]
                aufruf += ["--fragmente"] if fr else []
                aufruf += ["--gross"] if gr else []
                aufruf += ["--thesaurus", pfad] if pfad else []
                ist = subprocess.run(aufruf, capture_output=True).stdout
                soll = sinnverwandte(gruppen, wortliste, felder[name], fr, gr)
                zeichen = " ".join(aufruf[3:]).replace(tmp + "/", "")
                if ist != soll:
                    fehler += 1
                    print("VERSCHIEDEN:", zeichen, len(ist), len(soll))
                else:
                    print("gleich:", zeichen, "(%d Vorschläge)" % (soll.count(b"\n") - 1))
    return 1 if fehler else 0


if __name__ == "__main__":
    sys.exit(main())
