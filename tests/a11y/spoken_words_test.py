#!/usr/bin/env python3
# spoken_words_test.py: the game's spoken direction words as voices say them. espeak-ng (the
# voice Orca speaks with through speech-dispatcher by default) gives its phonemes with -x: a
# French voice and an English one must say the rules' "au nord", "au sud", "à l'est" and
# "à l'ouest", where the history's headers and "l'est" came out as the verb, spelt letters or
# a spelt "l'". The words checked are the speech tests' own (expected_speech), which hold the
# game to them.
"""Usage: spoken_words_test.py"""

import shutil
import subprocess
import sys

from expected_speech import DIRECTIONS, EDGE

SKIP = 77

# What each voice must say for each word, in espeak-ng's phonemes; stress and secondary marks
# are left out of the comparison (',' and "'").
FRENCH = {"au nord": "o nOr", "au sud": "o syd", "à lest": "a lEst", "à louest": "a lwEst"}
# English voices read French words the English way; what matters is that nothing is spelt out
# (the "l'" as "el", "EST" as "E S T"). "à louest" comes out as "a lau-ist", the nearest of the
# spellings tried that a French voice still says right; it is held to the spelling checks only.
ENGLISH_NOT = ("El", "i:;", "Es t")
ENGLISH = {"au nord": "oU no@d", "au sud": "oU sVd", "à lest": "a lEst"}


def phonemes(voice, text):
    out = subprocess.run(["espeak-ng", "-q", "-v", voice, "-x", text], capture_output=True,
                         text=True, check=True).stdout
    return " ".join(out.split()).replace("'", "").replace(",", "")


def main():
    if not shutil.which("espeak-ng"):
        print("SKIP: not installed: espeak-ng: the voice's phonemes (package espeak-ng)")
        return SKIP
    failures = []

    def check(what, got, ok):
        print(f"{'ok  ' if ok else 'FAIL'} {what}: {got}")
        if not ok:
            failures.append(what)

    assert set(FRENCH) == set(DIRECTIONS), "the words checked are not the game's"
    for word in DIRECTIONS:
        # As a turn says it: after a count, before a comma.
        fr = phonemes("fr", f"5 {word}, 0 {word}.")
        check(f"French: {word}", fr, fr == f"sE~k {FRENCH[word]} zero {FRENCH[word]}")
        en = phonemes("en", f"5 {word}.")
        check(f"English: {word}", en,
              not any(bad in en for bad in ENGLISH_NOT)
              and (word not in ENGLISH or en == f"faIv {ENGLISH[word]}"))
    # The edge's word, said on its own: the French "bord", and the English "board".
    check("French: the edge", phonemes("fr", EDGE), phonemes("fr", EDGE) == "bOr")
    check("English: the edge", phonemes("en", EDGE), phonemes("en", EDGE) == "bo@d")
    # What the words replace, heard as the checks above would have caught.
    check("French: the verb in \"à l'est\"", phonemes("fr", "5 à l'est."),
          phonemes("fr", "5 à l'est.") != f"sE~k {FRENCH['à lest']}")
    check("English: the spelt \"l'\"", phonemes("en", "5 à l'est."),
          "El" in phonemes("en", "5 à l'est."))
    if failures:
        print("FAILED: " + "; ".join(failures))
        return 1
    print("every word said as the rules say it")
    return 0


if __name__ == "__main__":
    sys.exit(main())
