#!/usr/bin/env python3
"""The game on a real desktop: the real program under an X server with a window manager (Xvfb and
openbox, on a display of their own), driven through the X server with xdotool, as a player
drives it. Checks what cannot be seen offscreen, where a window has no frame and the focus moves
without a window manager:

- each side-bar window opens centred over the table window, frame against frame, within 2 px,
  fixed in size and asking the manager for no close, minimise or maximise;
- six clicks on the button of the window that is open each leave exactly one window, a new one;
- a click on the table closes it; the window manager's close and minimise close it too;
- a profile typed in the players window is in the database (read back with the key);
- a double-click on its delete button deletes nothing; a separate click then does.

    bureau.py --jeu build/bin/valdrime --lire-profils build/tests/lire_profils
              [--captures DIR] [--delai-max S]

Exit status 0 when every check holds, 1 when one fails, 77 (skipped) only when no X server can
be started. The X server, the window manager and the game are always stopped, also on failure,
on SIGTERM and when this script is killed."""

import argparse
import ctypes
import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SAUTE = 77
PR_SET_PDEATHSIG = 1
LARGEUR, HAUTEUR = 1920, 1080
CLE = "cle-du-bureau"

# The side bar, top to bottom (the sound button is the fourth), with each window's title.
BOUTONS = {"Joueurs": 0, "MeilleursJoueurs": 1, "Statistiques": 2, "Preferences": 4,
           "CommentJouer": 5, "APropos": 6}
BOITES = ("MeilleursJoueurs", "Statistiques")  # plain boxes, without a title bar
TITRES = {"Joueurs": "Players", "MeilleursJoueurs": "Top Players", "Statistiques": "Statistics",
          "Preferences": "Preferences", "CommentJouer": "How to play?", "APropos": "About"}


class Echec(Exception):
    pass


def mourir_avec_le_parent():
    """Run in each child: it gets SIGTERM when this script dies, however it dies."""
    libc = ctypes.CDLL(None, use_errno=True)
    libc.prctl(PR_SET_PDEATHSIG, signal.SIGTERM, 0, 0, 0)


class Bureau:
    """An X server on a free display, with openbox managing it, and the programs run on it."""

    def __init__(self, dossier):
        self.dossier = dossier
        self.processus = []
        self.env = None

    def demarrer(self):
        if not shutil.which("Xvfb"):
            return "Xvfb is not installed"
        lecture, ecriture = os.pipe()
        journal = open(os.path.join(self.dossier, "xvfb.log"), "w")
        xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(ecriture), "-screen", "0", "%dx%dx24" % (LARGEUR, HAUTEUR),
             "-nolisten", "tcp", "-noreset"],
            pass_fds=(ecriture,), stdout=journal, stderr=subprocess.STDOUT,
            preexec_fn=mourir_avec_le_parent)
        os.close(ecriture)
        self.processus.append(xvfb)
        numero = b""
        fin = time.monotonic() + 20
        while not numero.endswith(b"\n") and time.monotonic() < fin:
            pret, _, _ = select.select([lecture], [], [], 0.5)
            if pret:
                morceau = os.read(lecture, 16)
                if not morceau:
                    break
                numero += morceau
        os.close(lecture)
        if not numero.strip().isdigit():
            return "Xvfb did not start (see %s)" % journal.name
        self.env = dict(os.environ, DISPLAY=":" + numero.decode().strip(),
                        XDG_CONFIG_HOME=os.path.join(self.dossier, "config"),
                        XDG_RUNTIME_DIR=self.dossier)
        self.env.pop("WAYLAND_DISPLAY", None)
        for programme in ("openbox", "xdotool", "xprop", "xwininfo", "wmctrl"):
            if not shutil.which(programme):
                raise Echec("%s is not installed: tools/setup.sh installs it" % programme)
        self.lancer(["openbox", "--sm-disable"], "openbox.log")
        attendre(lambda: self.racine("_NET_SUPPORTING_WM_CHECK"), 20,
                 "openbox never managed the display")
        return None

    def lancer(self, commande, journal, env=None):
        sortie = open(os.path.join(self.dossier, journal), "w")
        p = subprocess.Popen(commande, env=env or self.env, stdout=sortie,
                             stderr=subprocess.STDOUT, preexec_fn=mourir_avec_le_parent)
        self.processus.append(p)
        return p

    def arreter(self):
        for p in reversed(self.processus):
            if p.poll() is None:
                p.terminate()
        for p in reversed(self.processus):
            try:
                p.wait(5)
            except subprocess.TimeoutExpired:
                p.kill()
                p.wait()

    # --- Reading the X server -------------------------------------------------------------------

    def x(self, *commande):
        r = subprocess.run(commande, env=self.env, capture_output=True, text=True, timeout=20)
        return r.stdout if r.returncode == 0 else ""

    def racine(self, propriete):
        return self.propriete("-root", propriete)

    def propriete(self, fenetre, propriete):
        cible = ["-root"] if fenetre == "-root" else ["-id", fenetre]
        ligne = self.x("xprop", *cible, propriete)
        if "=" not in ligne and "#" not in ligne:
            return None
        return ligne.split("=", 1)[-1].split("#", 1)[-1].strip()

    def clients(self):
        """The windows the manager manages, bottom to top."""
        liste = self.racine("_NET_CLIENT_LIST")
        return [w.strip() for w in liste.split(",")] if liste else []

    def geometrie(self, fenetre):
        """(map state, client rectangle, frame rectangle) of a window, None once it is gone."""
        texte = self.x("xwininfo", "-id", fenetre)
        if not texte:
            return None
        valeurs = {}
        for ligne in texte.splitlines():
            if ":" in ligne:
                cle, _, valeur = ligne.strip().partition(":")
                valeurs[cle] = valeur.strip()
        client = (int(valeurs["Absolute upper-left X"]), int(valeurs["Absolute upper-left Y"]),
                  int(valeurs["Width"]), int(valeurs["Height"]))
        marges = self.propriete(fenetre, "_NET_FRAME_EXTENTS")
        g, d, h, b = (int(m) for m in marges.split(",")) if marges else (0, 0, 0, 0)
        cadre = (client[0] - g, client[1] - h, client[2] + g + d, client[3] + h + b)
        return valeurs["Map State"], client, cadre

    def titre(self, fenetre):
        nom = self.propriete(fenetre, "_NET_WM_NAME") or ""
        return nom.strip('"')

    def capture(self, dossier, nom):
        if dossier and shutil.which("import"):
            subprocess.run(["import", "-window", "root", os.path.join(dossier, nom + ".png")],
                           env=self.env, timeout=30)


def attendre(condition, delai, message):
    fin = time.monotonic() + delai
    while True:
        valeur = condition()
        if valeur:
            return valeur
        if time.monotonic() > fin:
            raise Echec(message)
        time.sleep(0.05)


class Jeu:
    """The game running on the desktop, its table window and the auxiliary windows over it."""

    def __init__(self, bureau, args, donnees):
        self.b = bureau
        self.args = args
        self.env = dict(bureau.env, QT_QPA_PLATFORM="xcb", VALDRIME_DATA_DIR=donnees,
                        VALDRIME_DATABASE_KEY=CLE)
        self.processus = bureau.lancer([args.jeu], "valdrime.log", self.env)
        self.delai = args.delai_max
        self.table = attendre(self.trouver_table, self.delai, "the game table window never came")
        self.stable(self.table)
        self.deja_vues = set()

    def siennes(self):
        pid = str(self.processus.pid)
        return [w for w in self.b.clients() if self.b.propriete(w, "_NET_WM_PID") == pid]

    def trouver_table(self):
        for w in self.siennes():
            etat = self.b.propriete(w, "_NET_WM_STATE") or ""
            if self.b.titre(w).startswith("Valdrime") and "MAXIMIZED_VERT" in etat:
                return w
        return None

    def stable(self, fenetre):
        """The window's geometry once it has held still for a few polls."""
        derniere, fois = None, 0
        fin = time.monotonic() + self.delai
        while fois < 4:
            g = self.b.geometrie(fenetre)
            if g is None:
                raise Echec("window %s went away" % fenetre)
            fois = fois + 1 if g == derniere else 0
            derniere = g
            if time.monotonic() > fin:
                raise Echec("window %s never held still" % fenetre)
            time.sleep(0.05)
        return derniere

    def auxiliaires(self):
        """Every auxiliary window of the game the manager manages: (id, map state)."""
        vues = []
        for w in self.siennes():
            if w == self.table:
                continue
            g = self.b.geometrie(w)
            if g:
                vues.append((w, g[0]))
        return vues

    # --- Where to click ---------------------------------------------------------------------------

    def bouton(self, nom):
        """The centre of a side-bar button: 64 x 64, stacked from the table's bottom-left."""
        _, (x, y, _, h), _ = self.b.geometrie(self.table)
        return x + 32, y + h - 448 + 64 * BOUTONS[nom] + 32

    def vide_de_la_table(self):
        """A point of the table window where a click does nothing but take the focus: the
        comment area, below its few lines."""
        _, (x, y, w, h), _ = self.b.geometrie(self.table)
        return x + w - 150, y + h - 40

    def cliquer(self, point, repetitions=1):
        commande = ["xdotool", "mousemove", str(point[0]), str(point[1]), "click"]
        if repetitions > 1:
            commande += ["--repeat", str(repetitions), "--delay", "60"]
        self.b.x(*commande, "1")

    def taper(self, texte):
        self.b.x("xdotool", "type", "--delay", "30", texte)
        self.b.x("xdotool", "key", "Return")

    # --- Checks -----------------------------------------------------------------------------------

    def une_seule(self, nom, avant):
        """The one auxiliary window there is once things have settled: viewable, titled as the
        window `nom`, not one seen before; it is still alone and open a moment later."""
        def seule():
            vues = self.auxiliaires()
            if len(vues) == 1 and vues[0][1] == "IsViewable" and vues[0][0] not in avant:
                return vues[0][0]
            return None
        try:
            w = attendre(seule, self.delai, "")
        except Echec:
            raise Echec("%s: no single new window open, but %s" % (nom, self.decrire()))
        time.sleep(0.3)  # a close deferred to the event loop would have run by now
        if seule() != w:
            raise Echec("%s: its window did not stay open alone: %s" % (nom, self.decrire()))
        if self.b.titre(w) != TITRES[nom]:
            raise Echec("%s: the window open is \"%s\"" % (nom, self.b.titre(w)))
        return w

    def aucune(self, comment):
        try:
            attendre(lambda: not self.auxiliaires(), self.delai, "")
        except Echec:
            raise Echec("%s left a window: %s" % (comment, self.decrire()))

    def decrire(self):
        vues = self.auxiliaires()
        if not vues:
            return "none"
        return ", ".join("%s \"%s\" %s" % (w, self.b.titre(w), etat) for w, etat in vues)

    def centree(self, nom, fenetre):
        _, _, t = self.stable(self.table)
        _, client, f = self.stable(fenetre)
        ecart = (f[0] + f[2] / 2 - (t[0] + t[2] / 2), f[1] + f[3] / 2 - (t[1] + t[3] / 2))
        print("%-16s frame %4d,%4d %4dx%4d  client %4d,%4d  centre off the table's by %+.1f, "
              "%+.1f px" % (nom, f[0], f[1], f[2], f[3], client[0], client[1], *ecart))
        if abs(ecart[0]) > 2 or abs(ecart[1]) > 2:
            raise Echec("%s is not centred over the table, frame against frame: %+.1f, %+.1f px "
                        "(table frame %s, window frame %s)" % (nom, *ecart, t, f))

    def indications(self, nom, fenetre):
        """What the window asks of the manager: a fixed size, and no close, minimise or maximise
        (Motif functions for a window with a title bar, no decoration at all for a box)."""
        texte = self.b.x("xprop", "-id", fenetre, "WM_NORMAL_HINTS")
        tailles = {l.split(":")[0].strip(): l.split(":")[1].strip() for l in texte.splitlines()
                   if "size:" in l}
        mini, maxi = (tailles.get("program specified %s size" % m) for m in ("minimum", "maximum"))
        if not mini or mini != maxi:
            raise Echec("%s may be resized: minimum %s, maximum %s" % (nom, mini, maxi))
        motif = self.b.propriete(fenetre, "_MOTIF_WM_HINTS") or ""
        drapeaux, fonctions, decorations = (int(v, 16) for v in motif.split(",")[:3])
        if nom in BOITES:
            correct = drapeaux & 2 and decorations == 0
        else:  # functions given, none of all (1), minimise (8), maximise (16) or close (32)
            correct = drapeaux & 1 and not fonctions & (1 | 8 | 16 | 32)
        if not correct:
            raise Echec("%s asks the manager for more than it should: _MOTIF_WM_HINTS %s"
                        % (nom, motif))

    def ouvrir(self, nom):
        self.cliquer(self.bouton(nom))
        w = self.une_seule(nom, self.deja_vues)
        self.deja_vues.add(w)
        return w

    def fermer_tout(self):
        """Back to the bare table after a failed check, so that the next one starts clean."""
        self.cliquer(self.vide_de_la_table())
        try:
            self.aucune("")
        except Echec:
            for w, _ in self.auxiliaires():
                self.b.x("wmctrl", "-i", "-c", w)
            time.sleep(1)

    def profils(self):
        env = dict(os.environ, VALDRIME_DATA_DIR=self.env["VALDRIME_DATA_DIR"],
                   VALDRIME_DATABASE_KEY=CLE)
        r = subprocess.run([self.args.lire_profils], env=env, capture_output=True, text=True,
                           timeout=30)
        if r.returncode != 0:
            raise Echec("the player database cannot be read: " + r.stderr.strip())
        return [tuple(l.split("\t")) for l in r.stdout.splitlines()]


class Bilan:
    """Runs each check on its own: a failure is told and the next check starts from the bare
    table, so that one run tells every fault."""

    def __init__(self, jeu, captures):
        self.jeu, self.captures, self.echecs = jeu, captures, []

    def verifier(self, quoi, verification):
        try:
            verification()
            print("ok    " + quoi)
        except Echec as e:
            print("FAIL  %s: %s" % (quoi, e))
            self.echecs.append(quoi)
            self.jeu.b.capture(self.captures, "echec-%d" % len(self.echecs))
            self.jeu.fermer_tout()


def verifier(jeu, bilan, captures):
    b = jeu.b
    b.capture(captures, "0-table")

    def fenetre(nom):
        # Centred from its button, one new window at each of six more clicks on it, then closed
        # by a click on the table.
        def centree():
            w = jeu.ouvrir(nom)
            jeu.centree(nom, w)
            jeu.indications(nom, w)
            b.capture(captures, "1-" + nom)

        def six_clics():
            for i in range(6):
                try:
                    w = jeu.ouvrir(nom)
                except Echec as e:
                    raise Echec("click %d of 6: %s" % (i + 1, e))
            jeu.centree(nom, w)  # centred with the frame seen on the first one

        def fermee():
            if not jeu.auxiliaires():
                jeu.ouvrir(nom)
            jeu.cliquer(jeu.vide_de_la_table())
            jeu.aucune("a click on the table")

        bilan.verifier("%s opens centred over the table, frame against frame, fixed in size and "
                       "asking for no title-bar button" % nom, centree)
        bilan.verifier("%s: six clicks on its open button leave one new window each" % nom,
                       six_clics)
        bilan.verifier("%s closes at a click on the table" % nom, fermee)

    for nom in ("Joueurs", "MeilleursJoueurs", "Statistiques", "CommentJouer", "APropos"):
        fenetre(nom)

    def menu_joueurs():
        # Game > Players... (the Game menu's first item) while the players window is open.
        jeu.ouvrir("Joueurs")
        for i in range(3):
            _, (x, y, _, _), _ = b.geometrie(jeu.table)
            jeu.cliquer((x + 20, y + 10))
            time.sleep(0.3)
            b.x("xdotool", "key", "Down", "Return")
            try:
                jeu.deja_vues.add(jeu.une_seule("Joueurs", jeu.deja_vues))
            except Echec as e:
                raise Echec("command %d of 3: %s" % (i + 1, e))
        jeu.cliquer(jeu.vide_de_la_table())
        jeu.aucune("a click on the table")

    bilan.verifier("Game > Players... of the open players window leaves one new window",
                   menu_joueurs)

    # The manager's own close and minimise, which openbox offers whatever the hints say.
    def geste_du_gestionnaire(nom, geste):
        def faire():
            w = jeu.ouvrir(nom)
            if geste == "close":
                b.x("wmctrl", "-i", "-c", w)
            else:
                b.x("xdotool", "windowminimize", w)
            jeu.aucune("the window manager's %s" % geste)
        return faire

    bilan.verifier("the window manager's minimise closes the window",
                   geste_du_gestionnaire("CommentJouer", "windowminimize"))
    bilan.verifier("the window manager's close closes the window",
                   geste_du_gestionnaire("APropos", "close"))

    # A profile typed in the players window is stored; a double-click on its delete button
    # deletes nothing, a separate click then does.
    marie = ("1", "Marie", "Dupont")
    bouton_supprimer = []

    def saisie():
        w = jeu.ouvrir("Joueurs")
        jeu.taper("mARIE")  # the cursor stands in the first free row, row 1
        jeu.taper("dUPONT")
        attendre(lambda: marie in jeu.profils(), jeu.delai,
                 "the profile typed is not in the database: %s" % (jeu.profils(),))
        _, (x, y, _, _), _ = b.geometrie(w)
        bouton_supprimer.append((x + 550 + 15, y + 56 + 55 + 15))  # row 1's button

    def double_clic():
        if not bouton_supprimer:
            raise Echec("no profile to delete")
        jeu.cliquer(bouton_supprimer[0], repetitions=2)
        time.sleep(1.0)
        b.capture(captures, "2-double-clic")
        if marie not in jeu.profils():
            raise Echec("the double-click deleted the profile")
        jeu.cliquer(bouton_supprimer[0])
        attendre(lambda: marie not in jeu.profils(), jeu.delai,
                 "a separate click after the double-click did not delete the profile")
        jeu.cliquer(jeu.vide_de_la_table())
        jeu.aucune("a click on the table")

    bilan.verifier("a profile typed in the players window is in the database", saisie)
    bilan.verifier("a double-click on a delete button deletes nothing, a separate click does",
                   double_clic)

    # The preferences, during a game: a click on the panel's only tile starts one.
    _, (x, y, w, h), _ = b.geometrie(jeu.table)
    jeu.cliquer((x + 96 + (w - 386) // 2, y + h // 2 + 10))
    time.sleep(1.0)
    fenetre("Preferences")
    b.capture(captures, "3-partie")


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--jeu", required=True, help="the game's program")
    p.add_argument("--lire-profils", required=True, help="the test's database reader")
    p.add_argument("--captures", help="a folder for screenshots of the desktop")
    p.add_argument("--delai-max", type=float, default=20.0,
                   help="seconds any one step may take (the sanitizer build is slow)")
    args = p.parse_args()
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    if args.captures:
        os.makedirs(args.captures, exist_ok=True)

    with tempfile.TemporaryDirectory(prefix="valdrime-bureau-") as dossier:
        bureau = Bureau(dossier)
        jeu = None
        try:
            pourquoi = bureau.demarrer()
            if pourquoi:
                print("SKIPPED: no X server could be started: " + pourquoi)
                return SAUTE
            print("desktop: Xvfb on %s, %dx%d, openbox" % (bureau.env["DISPLAY"], LARGEUR, HAUTEUR))
            jeu = Jeu(bureau, args, os.path.join(dossier, "Valdrime"))
            bilan = Bilan(jeu, args.captures)
            verifier(jeu, bilan, args.captures)
            if jeu.processus.poll() is not None:
                raise Echec("the game ended by itself (status %d)" % jeu.processus.returncode)
            if bilan.echecs:
                raise Echec("%d of the checks failed" % len(bilan.echecs))
            print("PASS")
            return 0
        except Echec as e:
            bureau.capture(args.captures, "echec")
            print("FAIL: %s" % e)
            journal = os.path.join(dossier, "valdrime.log")
            if os.path.exists(journal):
                lignes = [l for l in open(journal, errors="replace").read().splitlines()
                          if "audio" not in l.lower() and "XDG_RUNTIME" not in l]
                if lignes:
                    print("the game's output:\n  " + "\n  ".join(lignes[-20:]))
            return 1
        finally:
            bureau.arreter()


if __name__ == "__main__":
    sys.exit(main())
