<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="de_DE">
<context>
    <name>CommandLine</name>
    <message>
        <source>--lang braucht einen Wert (de oder en)</source>
        <translation>--lang needs a value (de or en)</translation>
    </message>
    <message>
        <source>unbekannte Sprache für --lang (de oder en):</source>
        <translation>unknown language for --lang (de or en):</translation>
    </message>
    <message>
        <source>unbekannte Option:</source>
        <translation>unknown option:</translation>
    </message>
    <message>
        <source>--zoom braucht einen Wert (0,5 bis 4)</source>
        <translation>--zoom needs a value (0.5 to 4)</translation>
    </message>
    <message>
        <source>ungültiger Wert für --zoom (0,5 bis 4):</source>
        <translation>invalid value for --zoom (0.5 to 4):</translation>
    </message>
    <message>
        <source>Aufruf: quorvanz [Optionen]

Sichtbarkeit der Quorvanz: wie ein Beobachter auf der Bewegungslinie einen Körper
sieht, der mit v/c zwischen 0,30 und 0,90 an ihm vorbeifliegt.

Optionen:
  -h, --help          diese Hilfe zeigen und beenden
  --lang de|en        Sprache der Oberfläche (sonst die des Systems)
  --zoom F            feste Vergrößerung F von 0,5 bis 4 (1: Pixel für Pixel);
                      ohne die Option füllt die Darstellung das Fenster
  --fullscreen        im Vollbild starten (für den Beamer)

Tasten, auf der Simulation und auf der Informationsseite:
  S                   Start
  P                   Pause / Weiter
  R                   Reset
  I                   Info / Simulation
  Strg+Q              Ende
  F11                 Vollbild ein und aus
  Strg+0              Darstellung füllt das Fenster / Pixel für Pixel (1:1)
  Tab, Umschalt+Tab   zum nächsten, zum vorigen Bedienelement
  Leertaste, Eingabe  den gewählten Knopf drücken
  Pfeiltasten         den gewählten Schieber um einen kleinen Schritt bewegen,
                      unter Balken, Rakete und Auto wählen
  Bild auf, Bild ab   den gewählten Schieber um einen großen Schritt bewegen
  Pos1, Ende          den gewählten Schieber an sein Ende setzen
  1                   Vorderende am Beobachter
  2                   gleich lange Teile (L_K gesehen)
  3                   Hinterende am Beobachter
                      (1 bis 3 setzen den Körper genau dorthin; ein Lauf hält an)
  Strg+S              Bild der Darstellung im Bilder-Ordner speichern (PNG)
  Strg+C              Bild der Darstellung in die Zwischenablage kopieren
  F1, ?               Tastenhilfe zeigen; F1, Escape oder ein Klick schließen sie
</source>
        <translation>Usage: quorvanz [options]

Sichtbarkeit der Quorvanz: how an observer on the line of motion sees a body that
flies past him at v/c between 0.30 and 0.90.

Options:
  -h, --help          show this help and quit
  --lang de|en        language of the interface (otherwise the system&apos;s)
  --zoom F            fixed magnification F from 0.5 to 4 (1: pixel for pixel);
                      without the option the display fills the window
  --fullscreen        start in full screen (for the projector)

Keys, on the simulation and on the info page:
  S                   Start
  P                   Pause / Continue
  R                   Reset
  I                   Info / Simulation
  Ctrl+Q              Quit
  F11                 full screen on and off
  Ctrl+0              display fills the window / pixel for pixel (1:1)
  Tab, Shift+Tab      to the next, the previous control
  Space, Return       press the focused button
  Arrow keys          move the focused slider by a small step,
                      choose among bar, rocket and car
  Page Up, Page Down  move the focused slider by a large step
  Home, End           put the focused slider at its end
  1                   front end at the observer
  2                   equal parts (L_K seen)
  3                   rear end at the observer
                      (1 to 3 put the body exactly there; a run pauses)
  Ctrl+S              save a picture of the display in the pictures folder (PNG)
  Ctrl+C              copy a picture of the display to the clipboard
  F1, ?               show the key help; F1, Escape or a click close it
</translation>
    </message>
</context>
<context>
    <name>FormLayout</name>
    <message>
        <source>Simulationsgeschwindigkeit</source>
        <translation>Simulation speed</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>v/c = </source>
        <translation>v/c = </translation>
    </message>
    <message>
        <source>Lorentzkontraktion</source>
        <translation>Lorentz contraction</translation>
    </message>
    <message>
        <source>Balken</source>
        <translation>Bar</translation>
    </message>
    <message>
        <source>Rakete</source>
        <translation>Rocket</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Car</translation>
    </message>
    <message>
        <source>Lehrprogramm SRT</source>
        <translation>Relativity lesson</translation>
    </message>
    <message>
        <source>Simulation</source>
        <translation>Simulation</translation>
    </message>
    <message>
        <source>Moment</source>
        <translation>Moment</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>Tasten</source>
        <translation>Keys</translation>
    </message>
</context>
<context>
    <name>InfoPage</name>
    <message>
        <source>Die Längenkontraktion</source>
        <translation>Length contraction</translation>
    </message>
    <message>
        <source>Ein Körper der Ruhelänge L_0 fliegt mit β = v/c = 0,8 an uns vorbei. Messen wir mit synchronisierten Uhren die Orte seiner Enden gleichzeitig in unserem Bezugssystem, so erhalten wir die kontrahierte Länge L_K:</source>
        <translation>A body of rest length L_0 flies past us at β = v/c = 0.8. If we locate both its ends simultaneously in our frame of reference, with synchronised clocks, we measure the contracted length L_K:</translation>
    </message>
    <message>
        <source>L_K = L_0 · √(1 − β²) = 0,6 · L_0</source>
        <translation>L_K = L_0 · √(1 − β²) = 0.6 · L_0</translation>
    </message>
    <message>
        <source>In unserem Bezugssystem misst er also 60 % seiner Ruhelänge.</source>
        <translation>In our frame of reference it therefore measures 60 % of its rest length.</translation>
    </message>
    <message>
        <source>Kann man die Längenkontraktion sehen?</source>
        <translation>Can the length contraction be seen?</translation>
    </message>
    <message>
        <source>Ein Beobachter auf der Bewegungslinie sieht L_K nur in dem Augenblick, in dem die Teile links und rechts von ihm gleich lang erscheinen; vorher länger, danach kürzer als L_K. Das liegt an der Laufzeit des Lichts: Licht von Vorder- und Hinterende, das zugleich das Auge erreicht, hat sie zu verschiedenen Zeiten verlassen.</source>
        <translation>An observer on the line of motion sees L_K only at the moment when the parts left and right of him appear equally long; before it longer, after it shorter than L_K. The reason is the travel time of light: light from the front and the rear end that reaches the eye at the same moment left them at different times.</translation>
    </message>
    <message>
        <source>Verlängert und verkürzt</source>
        <translation>Lengthened and shortened</translation>
    </message>
    <message>
        <source>Solange sich der Körper ganz vor dem Beobachter befindet, sieht er ihn verlängert; sobald er ihn ganz passiert hat, verkürzt:</source>
        <translation>As long as the body is entirely in front of the observer, he sees it lengthened; as soon as it has entirely passed him, shortened:</translation>
    </message>
    <message>
        <source>bei Annäherung: L_an = L_0 · √((1 + β)/(1 − β)) = L_K/(1 − β)</source>
        <translation>approaching: L_app = L_0 · √((1 + β)/(1 − β)) = L_K/(1 − β)</translation>
    </message>
    <message>
        <source>beim Entfernen: L_weg = L_0 · √((1 − β)/(1 + β)) = L_K/(1 + β)</source>
        <translation>receding: L_rec = L_0 · √((1 − β)/(1 + β)) = L_K/(1 + β)</translation>
    </message>
    <message>
        <source>1/(1 ∓ β) stammt von der Laufzeit des Lichts, L_K von der Längenkontraktion; bei β = 0,8 sind es 300 % und 33,3 % von L_0.</source>
        <translation>1/(1 ∓ β) comes from the travel time of light, L_K from the length contraction; at β = 0.8 they give 300 % and 33.3 % of L_0.</translation>
    </message>
    <message>
        <source>Der Körper im Vorbeiflug</source>
        <translation>The body passing by</translation>
    </message>
    <message>
        <source>Hat er den Beobachter zum Teil passiert, erscheint sein hinterer, noch nahender Teil gestreckt, sein vorderer, sich entfernender Teil gestaucht. L_links und L_rechts sind die gesehenen Längen links und rechts vom Beobachter. Sind sie gleich, so ergeben sie zusammen die kontrahierte Länge L_K:</source>
        <translation>Once it has partly passed the observer, its rear part, still approaching, appears stretched, and its front part, already receding, compressed. L_left and L_right are the seen lengths left and right of the observer. When they are equal, together they make up the contracted length L_K:</translation>
    </message>
    <message>
        <source>L_links = L_rechts  ⟹  L_links + L_rechts = L_K</source>
        <translation>L_left = L_right  ⟹  L_left + L_right = L_K</translation>
    </message>
    <message>
        <source>Was die Simulation weglässt</source>
        <translation>What the simulation leaves out</translation>
    </message>
    <message>
        <source>Die scheinbare Drehung des Körpers sieht nur ein Beobachter neben der Bahn; hier entfällt sie. Weggelassen ist auch die Dopplerverschiebung: Derselbe Faktor √((1 + β)/(1 − β)), der bei Annäherung die Länge streckt, erhöht die Frequenz des Lichts.</source>
        <translation>Only an observer beside the path sees the body apparently rotated; here there is no rotation. The Doppler shift is left out too: the same factor √((1 + β)/(1 − β)) that stretches the approaching length raises the frequency of the light.</translation>
    </message>
    <message>
        <source>Zur Simulation</source>
        <translation>About the simulation</translation>
    </message>
    <message>
        <source>Die obere Reihe zeigt nur, welcher Teil des Körpers den Beobachter (gelbe Linie) schon passiert hat; in unserem Bezugssystem wäre er L_K lang, nicht L_0. Die untere Reihe zeigt, was der Beobachter durch Laufzeit des Lichts und Längenkontraktion sieht: exakt in den Längen, vereinfacht im Ort (ein nahender Körper erscheint weiter entfernt). Die Körper sind eindimensional, ohne Höhe und Breite.</source>
        <translation>The upper row only shows which part of the body has already passed the observer (yellow line); in our frame of reference it would be L_K long, not L_0. The lower row shows what the observer sees through the travel time of light and the length contraction: exact in the lengths, simplified in the place (an approaching body appears further away). The bodies are one-dimensional, without height and width.</translation>
    </message>
    <message>
        <source>Anzeigen in % von L_0: oben die realen, unten die gesehenen Teile links und rechts vom Beobachter; darüber die Ruhelänge (100 %), darunter die ganze gesehene Länge. „Lorentzkontraktion“ ist L_K in % von L_0 (die verbleibende Länge). Oberer Schieber: Ort des Körpers; „Simulationsgeschwindigkeit“: Dauer eines Laufs (größer: langsamer).</source>
        <translation>Read-outs in % of L_0: the real parts left and right of the observer above, the seen parts below; at the top the rest length (100 %), at the bottom the whole seen length. “Lorentz contraction” is L_K in % of L_0 (the length that remains). Upper slider: position of the body; “Simulation speed”: duration of a run (larger: slower).</translation>
    </message>
    <message>
        <source>Ist die relativistische Längenkontraktion sichtbar?</source>
        <translation>Can the relativistic length contraction be seen?</translation>
    </message>
    <message>
        <source>bei Annäherung:  </source>
        <translation>approaching:  </translation>
    </message>
    <message>
        <source>beim Entfernen:  </source>
        <translation>receding:  </translation>
    </message>
    <message>
        <source>an</source>
        <translation>app</translation>
    </message>
    <message>
        <source>weg</source>
        <translation>rec</translation>
    </message>
    <message>
        <source>links</source>
        <translation>left</translation>
    </message>
    <message>
        <source>rechts</source>
        <translation>right</translation>
    </message>
</context>
<context>
    <name>KeyHelp</name>
    <message>
        <source>Taste</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>wirkt</source>
        <translation>does</translation>
    </message>
    <message>
        <source>F1, Escape oder ein Klick schließt diese Hilfe.</source>
        <translation>F1, Escape or a click closes this help.</translation>
    </message>
    <message>
        <source>Tastenhilfe</source>
        <translation>Key help</translation>
    </message>
</context>
<context>
    <name>Keyboard</name>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Startet einen Lauf vom Start an. Taste S</source>
        <translation>Starts a run from the start. Key S</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Hält den Lauf an. Taste P</source>
        <translation>Pauses the run. Key P</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Setzt den angehaltenen Lauf fort. Taste P</source>
        <translation>Continues the paused run. Key P</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Setzt den Körper an den Start zurück. Taste R</source>
        <translation>Puts the body back at the start. Key R</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Beendet das Programm. Strg+Q</source>
        <translation>Quits the program. Ctrl+Q</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Zeigt die Informationsseite. Taste I</source>
        <translation>Shows the info page. Key I</translation>
    </message>
    <message>
        <source>Simulation</source>
        <translation>Simulation</translation>
    </message>
    <message>
        <source>Zeigt die Simulation. Taste I</source>
        <translation>Shows the simulation. Key I</translation>
    </message>
    <message>
        <source>Balken</source>
        <translation>Bar</translation>
    </message>
    <message>
        <source>Der bewegte Körper ist ein Balken.</source>
        <translation>The moving body is a bar.</translation>
    </message>
    <message>
        <source>Rakete</source>
        <translation>Rocket</translation>
    </message>
    <message>
        <source>Der bewegte Körper ist eine Rakete.</source>
        <translation>The moving body is a rocket.</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Car</translation>
    </message>
    <message>
        <source>Der bewegte Körper ist ein Auto.</source>
        <translation>The moving body is a car.</translation>
    </message>
    <message>
        <source>reale Länge</source>
        <translation>real length</translation>
    </message>
    <message>
        <source>Ruhelänge des Körpers, 100 %</source>
        <translation>rest length of the body, 100 %</translation>
    </message>
    <message>
        <source>reale Länge links vom Beobachter</source>
        <translation>real length left of the observer</translation>
    </message>
    <message>
        <source>in Prozent der Ruhelänge</source>
        <translation>in percent of the rest length</translation>
    </message>
    <message>
        <source>reale Länge rechts vom Beobachter</source>
        <translation>real length right of the observer</translation>
    </message>
    <message>
        <source>scheinbare Länge links vom Beobachter</source>
        <translation>apparent length left of the observer</translation>
    </message>
    <message>
        <source>scheinbare Länge rechts vom Beobachter</source>
        <translation>apparent length right of the observer</translation>
    </message>
    <message>
        <source>scheinbare Länge</source>
        <translation>apparent length</translation>
    </message>
    <message>
        <source>ganze gesehene Länge in Prozent der Ruhelänge</source>
        <translation>whole seen length in percent of the rest length</translation>
    </message>
    <message>
        <source>v/c</source>
        <translation>v/c</translation>
    </message>
    <message>
        <source>Geschwindigkeit als Bruchteil der Lichtgeschwindigkeit</source>
        <translation>speed as a fraction of the speed of light</translation>
    </message>
    <message>
        <source>Lorentzkontraktion</source>
        <translation>Lorentz contraction</translation>
    </message>
    <message>
        <source>kontrahierte Länge in Prozent der Ruhelänge: die Länge, die bleibt</source>
        <translation>contracted length in percent of the rest length: the length that remains</translation>
    </message>
    <message>
        <source>realer Körper</source>
        <translation>real body</translation>
    </message>
    <message>
        <source>der Körper in Ruhelänge, ohne relativistische Effekte</source>
        <translation>the body at its rest length, without relativistic effects</translation>
    </message>
    <message>
        <source>gesehener Körper</source>
        <translation>seen body</translation>
    </message>
    <message>
        <source>der Körper, wie der Beobachter ihn sieht</source>
        <translation>the body as the observer sees it</translation>
    </message>
    <message>
        <source>gesehener hinterer Teil</source>
        <translation>seen rear part</translation>
    </message>
    <message>
        <source>noch nahend, gestreckt</source>
        <translation>still approaching, stretched</translation>
    </message>
    <message>
        <source>gesehener vorderer Teil</source>
        <translation>seen front part</translation>
    </message>
    <message>
        <source>schon entfernend, gestaucht</source>
        <translation>already receding, compressed</translation>
    </message>
    <message>
        <source>Beobachter</source>
        <translation>observer</translation>
    </message>
    <message>
        <source>der Ort des Beobachters auf der Bewegungslinie</source>
        <translation>the observer&apos;s place on the line of motion</translation>
    </message>
</context>
<context>
    <name>Snapshot</name>
    <message>
        <source>Bild nicht gespeichert: Ordner %1 fehlt.</source>
        <translation>Picture not saved: the folder %1 is missing.</translation>
    </message>
    <message>
        <source>Bild nicht gespeichert: In %1 kann nicht geschrieben werden (%2).</source>
        <translation>Picture not saved: %1 cannot be written to (%2).</translation>
    </message>
    <message>
        <source>Bild gespeichert: %1</source>
        <translation>Picture saved: %1</translation>
    </message>
    <message>
        <source>Bild in die Zwischenablage kopiert.</source>
        <translation>Picture copied to the clipboard.</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Ort des Körpers</source>
        <translation>Position of the body</translation>
    </message>
    <message>
        <source>Geschwindigkeit v/c</source>
        <translation>Speed v/c</translation>
    </message>
    <message>
        <source>Simulationsgeschwindigkeit</source>
        <translation>Simulation speed</translation>
    </message>
    <message>
        <source>Pfeiltasten, Bild auf/ab, Pos1, Ende</source>
        <translation>arrow keys, Page Up/Down, Home, End</translation>
    </message>
    <message>
        <source>Ort des Körpers, von Hand: %1</source>
        <translation>Position of the body, by hand: %1</translation>
    </message>
    <message>
        <source>Geschwindigkeit v/c: %1</source>
        <translation>Speed v/c: %1</translation>
    </message>
    <message>
        <source>Dauer eines Laufs (größer: langsamer): %1</source>
        <translation>Duration of a run (larger: slower): %1</translation>
    </message>
    <message>
        <source>Vorderende bei x = %1 px</source>
        <translation>front end at x = %1 px</translation>
    </message>
    <message>
        <source>v/c = %1</source>
        <translation>v/c = %1</translation>
    </message>
    <message>
        <source>ein Lauf dauert %1 s</source>
        <translation>a run lasts %1 s</translation>
    </message>
</context>
<context>
    <name>Toolkit</name>
    <message>
        <source>Vorderende am Beobachter</source>
        <translation>Front end at the observer</translation>
    </message>
    <message>
        <source>gleich lange Teile (L_K gesehen)</source>
        <translation>Equal parts (L_K seen)</translation>
    </message>
    <message>
        <source>Hinterende am Beobachter</source>
        <translation>Rear end at the observer</translation>
    </message>
    <message>
        <source>Moment</source>
        <translation>Moment</translation>
    </message>
    <message>
        <source>Setzt den Körper genau an einen Schlüsselmoment. Tasten 1, 2, 3</source>
        <translation>Puts the body exactly at a key moment. Keys 1, 2, 3</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>Speichert die Darstellung als PNG-Bild im Bilder-Ordner. Strg+S; Strg+C kopiert sie</source>
        <translation>Saves the display as a PNG picture in the pictures folder. Ctrl+S; Ctrl+C copies it</translation>
    </message>
    <message>
        <source>Tasten</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>Zeigt die Tasten des Programms. F1</source>
        <translation>Shows the keys of the program. F1</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>keine grafische Anzeige gefunden. Starten Sie das Programm in einer grafischen Sitzung oder ohne Bildschirm mit: xvfb-run -a quorvanz</source>
        <translation>no graphical display found. Start the program in a graphical session, or without a screen with: xvfb-run -a quorvanz</translation>
    </message>
    <message>
        <source>Hilfe:</source>
        <translation>Help:</translation>
    </message>
</context>
</TS>
