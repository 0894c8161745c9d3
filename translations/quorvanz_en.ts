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
        <source>leerer Wert für --zoom (0,5 bis 4)</source>
        <translation>empty value for --zoom (0.5 to 4)</translation>
    </message>
    <message>
        <source>leerer Wert für --lang (de oder en)</source>
        <translation>empty value for --lang (de or en)</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>Pause / Weiter</source>
        <translation>Pause / Continue</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>Info / Simulation</source>
        <translation>Info / Simulation</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>Lichtwege: das Raum-Zeit-Diagramm zeigen und verbergen</source>
        <translation>light paths: show and hide the space-time diagram</translation>
    </message>
    <message>
        <source>O</source>
        <translation>O</translation>
    </message>
    <message>
        <source>Ort wie gesehen: das Bild dort, wo sein Licht ausging</source>
        <translation>seen position: the image where its light left</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Modell: relativistisch / ohne Kontraktion / ohne Laufzeit</source>
        <translation>model: relativistic / no contraction / no travel time</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Vorhersage: die gesehene Reihe verbergen und zeigen</source>
        <translation>predict: hide and show the seen row</translation>
    </message>
    <message>
        <source>Strg+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>alles zurück wie beim Start: Objekt, v/c, Tempo, Ort, Modell,
Ort wie gesehen, Lichtwege, große Schrift, Vorhersage</source>
        <translation>reset all as at the start: object, v/c, pace, position, model,
seen position, light paths, large text, predict</translation>
    </message>
    <message>
        <source>Strg+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>Vollbild ein und aus</source>
        <translation>full screen on and off</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Escape</translation>
    </message>
    <message>
        <source>Vollbild verlassen</source>
        <translation>leave full screen</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>große Schrift für den Beamer ein und aus</source>
        <translation>large text for the projector on and off</translation>
    </message>
    <message>
        <source>Strg+0</source>
        <translation>Ctrl+0</translation>
    </message>
    <message>
        <source>Darstellung füllt das Fenster / Pixel für Pixel (1:1)</source>
        <translation>display fills the window / pixel for pixel (1:1)</translation>
    </message>
    <message>
        <source>Tab, Umschalt+Tab</source>
        <translation>Tab, Shift+Tab</translation>
    </message>
    <message>
        <source>zum nächsten, zum vorigen Bedienelement</source>
        <translation>to the next, the previous control</translation>
    </message>
    <message>
        <source>Leertaste, Eingabe</source>
        <translation>Space, Return</translation>
    </message>
    <message>
        <source>den gewählten Knopf drücken</source>
        <translation>press the focused button</translation>
    </message>
    <message>
        <source>Pfeiltasten</source>
        <translation>Arrow keys</translation>
    </message>
    <message>
        <source>den gewählten Schieber um einen kleinen Schritt bewegen
(das Objekt um 1 px), unter Balken, Rakete und Auto wählen</source>
        <translation>move the focused slider by a small step
(the object by 1 px), choose among bar, rocket and car</translation>
    </message>
    <message>
        <source>Umschalt+Pfeile</source>
        <translation>Shift+arrows</translation>
    </message>
    <message>
        <source>das Objekt um 0,1 px bewegen</source>
        <translation>move the object by 0.1 px</translation>
    </message>
    <message>
        <source>Bild auf, Bild ab</source>
        <translation>Page Up, Page Down</translation>
    </message>
    <message>
        <source>den gewählten Schieber um einen großen Schritt bewegen
(das Objekt um 10 px, wie ein Klick neben den Schieber)</source>
        <translation>move the focused slider by a large step
(the object by 10 px, as a click beside the thumb does)</translation>
    </message>
    <message>
        <source>Pos1, Ende</source>
        <translation>Home, End</translation>
    </message>
    <message>
        <source>den gewählten Schieber an sein Ende setzen</source>
        <translation>put the focused slider at its end</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Vorderende am Beobachter</source>
        <translation>front end at the observer</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>gleich lange gesehene Teile: gesehene Länge = L_K
(ohne Längenkontraktion = L_0)</source>
        <translation>equal seen parts: seen length = L_K
(without length contraction = L_0)</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>Hinterende am Beobachter
(1 bis 3 setzen das Objekt genau dorthin; ein Lauf hält an)</source>
        <translation>rear end at the observer
(1 to 3 put the object exactly there; a run pauses)</translation>
    </message>
    <message>
        <source>Strg+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Bild der Darstellung im Bilder-Ordner speichern (PNG)</source>
        <translation>save a picture of the display in the pictures folder (PNG)</translation>
    </message>
    <message>
        <source>Strg+Umschalt+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>Bild für ein Arbeitsblatt speichern: die Reihen (und das
Diagramm) auf Weiß, ohne Bedienfeld</source>
        <translation>save a picture for a worksheet: the rows (and the
diagram) on white, without the control panel</translation>
    </message>
    <message>
        <source>Strg+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Bild der Darstellung in die Zwischenablage kopieren</source>
        <translation>copy a picture of the display to the clipboard</translation>
    </message>
    <message>
        <source>F1, ?</source>
        <translation>F1, ?</translation>
    </message>
    <message>
        <source>Tastenhilfe zeigen; F1, Escape oder ein Klick schließen sie</source>
        <translation>show the key help; F1, Escape or a click close it</translation>
    </message>
    <message>
        <source>Aufruf: quorvanz [Optionen]

Sichtbarkeit der Quorvanz: wie ein Beobachter auf der Bewegungslinie ein Objekt
sieht, das mit v/c zwischen 0,30 und 0,90 an ihm vorbeifliegt.

Optionen:
  -h, --help          diese Hilfe zeigen und beenden
  --version           Name und Version zeigen und beenden
  --lang de|en        Sprache der Oberfläche (sonst die des Systems)
  --zoom F            feste Vergrößerung F von 0,5 bis 4 (1: Pixel für Pixel);
                      ohne die Option füllt die Darstellung das Fenster
  --fullscreen        im Vollbild starten (für den Beamer)
  --diagram           mit dem Diagramm der Lichtwege starten
  --large, --no-large große Schrift für den Beamer ein, aus;
                      ohne die Option nur im Vollbild
</source>
        <translation>Usage: quorvanz [options]

Sichtbarkeit der Quorvanz: how an observer on the line of motion sees an object that
flies past him at v/c between 0.30 and 0.90.

Options:
  -h, --help          show this help and quit
  --version           show the name and version and quit
  --lang de|en        language of the interface (otherwise the system&apos;s)
  --zoom F            fixed magnification F from 0.5 to 4 (1: pixel for pixel);
                      without the option the display fills the window
  --fullscreen        start in full screen (for the projector)
  --diagram           start with the diagram of the light paths
  --large, --no-large large text for the projector on, off;
                      without the option in full screen only
</translation>
    </message>
    <message>
        <source>Tasten, auf der Simulation und auf der Informationsseite:</source>
        <translation>Keys, on the simulation and on the info page:</translation>
    </message>
    <message>
        <source>Simulationsgeschwindigkeit: rechts schneller, daneben die Dauer eines Laufs.</source>
        <translation>Simulation speed: faster to the right, with the duration of a run beside it.</translation>
    </message>
</context>
<context>
    <name>Diagram</name>
    <message>
        <source>γ = %1</source>
        <translation>γ = %1</translation>
    </message>
    <message>
        <source>gesehen ohne Längenkontraktion</source>
        <translation>seen without length contraction</translation>
    </message>
    <message>
        <source>gesehen ohne Lichtlaufzeit</source>
        <translation>seen without light travel time</translation>
    </message>
    <message>
        <source>gemessen ist das Objekt jetzt %1 lang (L_K).</source>
        <translation>measured now, the object is %1 long (L_K).</translation>
    </message>
    <message>
        <source>Jetzt kommt beim Beobachter Licht an, das das Hinterende vor %1 px Lichtweg (ct) bei x = %2 px verlassen hat und das Vorderende vor %3 px bei x = %4 px. Ihr Abstand ist die gesehene Länge, %5 der Ruhelänge; %6</source>
        <translation>Light reaching the observer now left the rear end %1 px of light path (ct) ago at x = %2 px and the front end %3 px ago at x = %4 px. Their distance is the seen length, %5 of the rest length; %6</translation>
    </message>
    <message>
        <source>ohne Kontraktion misst das Objekt seine Ruhelänge, %1 (L_0).</source>
        <translation>without contraction the object measures its rest length, %1 (L_0).</translation>
    </message>
    <message>
        <source>γ = 1</source>
        <translation>γ = 1</translation>
    </message>
    <message>
        <source>Ohne Längenkontraktion gibt es keine Zeitdehnung: γ = 1; relativistisch wäre γ = %1.</source>
        <translation>Without length contraction there is no time dilation: γ = 1; relativistic, γ would be %1.</translation>
    </message>
    <message>
        <source>D bei Annäherung = %1</source>
        <translation>D approaching = %1</translation>
    </message>
    <message>
        <source>D beim Entfernen = %1</source>
        <translation>D receding = %1</translation>
    </message>
    <message>
        <source>Ohne Längenkontraktion (und ohne Zeitdehnung): D = 1/(1 ∓ β).</source>
        <translation>Without length contraction (and without time dilation): D = 1/(1 ∓ β).</translation>
    </message>
    <message>
        <source>D bei Annäherung: –</source>
        <translation>D approaching: –</translation>
    </message>
    <message>
        <source>D beim Entfernen: –</source>
        <translation>D receding: –</translation>
    </message>
    <message>
        <source>Ohne Lichtlaufzeit gibt es keinen Dopplerfaktor: Jede Welle käme im Augenblick ihres Aussendens an, ihr Abstand hinge nicht davon ab, ob sich die Quelle nähert oder entfernt.</source>
        <translation>Without light travel time there is no Doppler factor: every wave would arrive the moment it is sent out, and their spacing would not depend on whether the source approaches or recedes.</translation>
    </message>
    <message>
        <source>Bild bei Annäherung: %1 c</source>
        <translation>image approaching: %1 c</translation>
    </message>
    <message>
        <source>Bild beim Entfernen: %1 c</source>
        <translation>image receding: %1 c</translation>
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
        <source>Lichtwege</source>
        <translation>Light paths</translation>
    </message>
    <message>
        <source>Ort wie gesehen</source>
        <translation>Seen position</translation>
    </message>
    <message>
        <source>Ruhelänge L_0</source>
        <translation>rest length L_0</translation>
    </message>
    <message>
        <source>gesehen</source>
        <translation>seen</translation>
    </message>
    <message>
        <source>Relativistisch|Ohne Längenkontraktion|Ohne Lichtlaufzeit</source>
        <translation>Relativistic|Without length contraction|Without light travel time</translation>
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
    <message>
        <source>gemessene Länge L_K</source>
        <translation>measured length L_K</translation>
    </message>
    <message>
        <source>Ruhelänge</source>
        <translation>rest length</translation>
    </message>
    <message>
        <source>Ruhelänge links vom Beobachter</source>
        <translation>rest length left of the observer</translation>
    </message>
    <message>
        <source>Ruhelänge rechts vom Beobachter</source>
        <translation>rest length right of the observer</translation>
    </message>
    <message>
        <source>gesehene Länge links vom Beobachter</source>
        <translation>seen length left of the observer</translation>
    </message>
    <message>
        <source>gesehene Länge rechts vom Beobachter</source>
        <translation>seen length right of the observer</translation>
    </message>
    <message>
        <source>gesehene Länge</source>
        <translation>seen length</translation>
    </message>
    <message>
        <source>Ort des Objekts (Vorderende)</source>
        <translation>Position of the object (front end)</translation>
    </message>
    <message>
        <source>Vorhersage</source>
        <translation>Predict</translation>
    </message>
    <message>
        <source>Alles zurück</source>
        <translation>Reset all</translation>
    </message>
</context>
<context>
    <name>InfoPage</name>
    <message>
        <source>L_K = L_0 · √(1 − β²) = 0,6 · L_0</source>
        <translation>L_K = L_0 · √(1 − β²) = 0.6 · L_0</translation>
    </message>
    <message>
        <source>Kann man die Längenkontraktion sehen?</source>
        <translation>Can the length contraction be seen?</translation>
    </message>
    <message>
        <source>bei Annäherung: L_an = L_0 · √((1 + β)/(1 − β)) = L_K/(1 − β)</source>
        <translation>approaching: L_app = L_0 · √((1 + β)/(1 − β)) = L_K/(1 − β)</translation>
    </message>
    <message>
        <source>L_links = L_rechts  ⟹  L_links + L_rechts = L_K</source>
        <translation>L_left = L_right  ⟹  L_left + L_right = L_K</translation>
    </message>
    <message>
        <source>Zur Simulation</source>
        <translation>About the simulation</translation>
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
        <source>links</source>
        <translation>left</translation>
    </message>
    <message>
        <source>rechts</source>
        <translation>right</translation>
    </message>
    <message>
        <source>Die Anordnung</source>
        <translation>The setting</translation>
    </message>
    <message>
        <source>Gemessen: die Längenkontraktion</source>
        <translation>Measured: length contraction</translation>
    </message>
    <message>
        <source>Gesehen: verlängert und verkürzt</source>
        <translation>Seen: lengthened and shortened</translation>
    </message>
    <message>
        <source>Gesehen wird Licht, das die Enden zu verschiedenen Zeiten verließ. Ganz vor dem Beobachter erscheint das Objekt daher verlängert, ganz an ihm vorbei verkürzt:</source>
        <translation>What is seen is light that left the ends at different times. So while all of the object is in front of the observer it appears lengthened, once it has passed him shortened:</translation>
    </message>
    <message>
        <source>Der Faktor 1/(1 − β) bzw. 1/(1 + β) stammt von der Laufzeit des Lichts, L_K von der Längenkontraktion; bei β = 0,8 sind das 300 % und 33,3 % von L_0.</source>
        <translation>The factor 1/(1 − β) or 1/(1 + β) comes from the travel time of light, L_K from length contraction; at β = 0.8 this gives 300 % and 33.3 % of L_0.</translation>
    </message>
    <message>
        <source>Lichtwege (Taste L)</source>
        <translation>Light paths (key L)</translation>
    </message>
    <message>
        <source>Ort und Modell</source>
        <translation>Position and model</translation>
    </message>
    <message>
        <source>Ein Objekt der Ruhelänge L_0 bewegt sich mit β = v/c = 0,8 auf einer Geraden, auf der der Beobachter steht; idealisiert ist es durchsichtig, leuchtet an beiden Enden und fährt durch seinen Standort hindurch. Licht erreicht ihn nur entlang der Geraden, nie von der Seite: links vom Teil, der sich noch nähert, rechts von dem, der sich entfernt. Jeder Punkt wird dort gesehen, wo ihn das jetzt ankommende Licht verließ.</source>
        <translation>An object of rest length L_0 moves at β = v/c = 0.8 along a straight line on which the observer stands; in this idealisation it is transparent, shines at both ends and passes through his place. Light reaches him only along the line, never from the side: from the left from the part still approaching, from the right from the part receding. Each point is seen where the light now arriving left it.</translation>
    </message>
    <message>
        <source>Messen wir mit synchronisierten Uhren die Orte beider Enden gleichzeitig in unserem Bezugssystem, so erhalten wir die gemessene Länge L_K, nur 60 % der Ruhelänge:</source>
        <translation>Locating both ends at the same moment in our frame of reference, with synchronised clocks, we get the measured length L_K, only 60 % of the rest length:</translation>
    </message>
    <message>
        <source>beim Entfernen: L_ab = L_0 · √((1 − β)/(1 + β)) = L_K/(1 + β)</source>
        <translation>receding: L_rec = L_0 · √((1 − β)/(1 + β)) = L_K/(1 + β)</translation>
    </message>
    <message>
        <source>Nur einen Augenblick lang. Beim Passieren erscheint der hintere Teil, der sich noch nähert, gestreckt, der vordere gestaucht. Sind die gesehenen Längen L_links und L_rechts links und rechts vom Beobachter gleich (Taste 2), ergeben sie zusammen L_K:</source>
        <translation>Only for a moment. While it passes, the rear part, still approaching, appears stretched, the front part compressed. When the seen lengths L_left and L_right left and right of the observer are equal (key 2), together they make L_K:</translation>
    </message>
    <message>
        <source>Dann verließ das Licht beide Enden im selben Augenblick, bei β = 0,8 vor je 37,5 px Lichtweg: Man sieht das Objekt, wie man es damals gemessen hätte, 30 px (24 % von L_0) zurück.</source>
        <translation>Then the light left both ends at the same moment, 37.5 px of light path ago for both at β = 0.8: one sees the object as it would have been measured then, 30 px (24 % of L_0) back.</translation>
    </message>
    <message>
        <source>„Lichtwege“ zeigt unter den Reihen ein Raum-Zeit-Diagramm auf derselben x-Achse, die Zeit nach unten in die Vergangenheit (in L_0/c); oben ist „jetzt“, mit dem Objekt, wie es jetzt gemessen wird (L_K). Der Weltstreifen zwischen den Weltlinien seiner Enden zeigt es im Lauf der Zeit, gelb ist die Weltlinie des Beobachters. Die Lichtwege zeigen das Licht, das ihn jetzt erreicht; wo sie die Enden treffen, verließ es sie (Emissionsereignisse): Ihr Abstand ist die gesehene Länge.</source>
        <translation>“Light paths” shows a space-time diagram under the rows, on the same x axis, time running down into the past (in L_0/c); the top is “now”, with the object as it is measured now (L_K). The world strip between the world lines of its ends shows it in the course of time; yellow is the observer&apos;s world line. The light paths show the light that reaches him now; where they meet the ends, it left them (emission events): their distance is the seen length.</translation>
    </message>
    <message>
        <source>„Ort wie gesehen“ (Taste O) aus: Die gesehene Reihe steht am Vorderende des Objekts, solange es sich nähert, danach am Hinterende; genau in den Längen, vereinfacht im Ort. Ein: Jedes Ende steht, wo sein Licht es verließ; das gesehene Bild rast mit v/(1 − β) heran und kriecht mit v/(1 + β) davon, im Bezugssystem des Beobachters mit seiner Uhr gemessen. Kein Objekt und kein Signal ist schneller als das Licht.</source>
        <translation>“Seen position” (key O) off: the seen row stands at the object&apos;s front end while it approaches, then at its rear end; its lengths are exact, its place is simplified. On: each end stands where its light left it; the seen image rushes in at v/(1 − β) and creeps away at v/(1 + β), measured in the observer&apos;s frame by his clock. No object and no signal is faster than light.</translation>
    </message>
    <message>
        <source>Taste M wählt das Modell der gesehenen Reihe: „Relativistisch“; „Ohne Längenkontraktion“, nur die Laufzeit des Lichts (klassisch, mit endlicher Lichtgeschwindigkeit); „Ohne Lichtlaufzeit“, nur die Kontraktion, ein Gedankenexperiment: Man sähe die gemessene Länge L_K. Bei β = 0,8 erscheint das Objekt bei Annäherung mit 300 %, 500 % und 60 % von L_0: Die Streckung ist zum größten Teil Laufzeit des Lichts.</source>
        <translation>Key M chooses the model of the seen row: “Relativistic”; “Without length contraction”, the travel time of light only (classical, with a finite speed of light); “Without light travel time”, contraction only, a thought experiment: one would see the measured length L_K. At β = 0.8 the approaching object appears at 300 %, 500 % and 60 % of L_0: most of the stretching is the travel time of light.</translation>
    </message>
    <message>
        <source>Die obere Reihe „Ruhelänge L_0“ zeigt nur, welcher Teil des Objekts den Beobachter (gelbe Linie) schon passiert hat; gemessen wäre es L_K lang. Die untere Reihe „gesehen“ zeigt, was er sieht. Weggelassen sind die Drehung, die nur ein Beobachter neben der Bahn sähe, und die Farbe: Der Dopplerfaktor D = √((1 + β)/(1 − β)) bei Annäherung, √((1 − β)/(1 + β)) beim Entfernen ändert auch die Frequenz.</source>
        <translation>The upper row “rest length L_0” only shows which part of the object has already passed the observer (yellow line); measured, it would be L_K long. The lower row “seen” shows what he sees. Left out are the rotation that only an observer beside the path would see, and the colour: the Doppler factor D = √((1 + β)/(1 − β)) approaching, √((1 − β)/(1 + β)) receding also changes the frequency.</translation>
    </message>
    <message>
        <source>Anzeigen in % von L_0: oben die Anteile der Ruhelänge links und rechts vom Beobachter, unten die gesehenen Teile; darüber die Ruhelänge (100 %), darunter die ganze gesehene Länge. „Lorentzkontraktion“ ist L_K in % von L_0, die gemessene Länge. Im Diagramm: γ = L_0/L_K, D beider Teile und die Geschwindigkeit des gesehenen Bildes (bei β = 0,8: 4,00 c bei Annäherung, 0,44 c beim Entfernen). Oberer Schieber: Ort des Objekts; „Simulationsgeschwindigkeit“: nach rechts schneller, daneben die Dauer eines Laufs.</source>
        <translation>Read-outs in % of L_0: above, the shares of the rest length left and right of the observer; below, the seen parts; at the top the rest length (100 %), at the bottom the whole seen length. “Lorentz contraction” is L_K in % of L_0, the measured length. In the diagram: γ = L_0/L_K, D of both parts and the speed of the seen image (at β = 0.8: 4.00 c approaching, 0.44 c receding). Upper slider: position of the object; “Simulation speed”: faster to the right, with the duration of a run beside it.</translation>
    </message>
    <message>
        <source>ab</source>
        <translation>rec</translation>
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
    <message>
        <source>Große Schrift mit Lichtwegen: Diagramm statt Bedienfeld; L zeigt es.</source>
        <translation>Large text with light paths: diagram instead of the controls; L shows them.</translation>
    </message>
</context>
<context>
    <name>Keyboard</name>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Simulation</source>
        <translation>Simulation</translation>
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
        <source>in Prozent der Ruhelänge</source>
        <translation>in percent of the rest length</translation>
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
        <source>gesehener hinterer Teil</source>
        <translation>seen rear part</translation>
    </message>
    <message>
        <source>gesehener vorderer Teil</source>
        <translation>seen front part</translation>
    </message>
    <message>
        <source>Beobachter</source>
        <translation>observer</translation>
    </message>
    <message>
        <source>der Ort des Beobachters auf der Bewegungslinie</source>
        <translation>the observer&apos;s place on the line of motion</translation>
    </message>
    <message>
        <source>Lichtwege</source>
        <translation>Light paths</translation>
    </message>
    <message>
        <source>Ort wie gesehen</source>
        <translation>Seen position</translation>
    </message>
    <message>
        <source>Raum-Zeit-Diagramm unter der Simulation</source>
        <translation>space-time diagram under the simulation</translation>
    </message>
    <message>
        <source>Raum-Zeit-Diagramm</source>
        <translation>space-time diagram</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>gamma</translation>
    </message>
    <message>
        <source>Geschwindigkeit des gesehenen Bildes beim Entfernen</source>
        <translation>speed of the seen image while receding</translation>
    </message>
    <message>
        <source>Das bewegte Objekt ist ein Balken.</source>
        <translation>The moving object is a bar.</translation>
    </message>
    <message>
        <source>Das bewegte Objekt ist eine Rakete.</source>
        <translation>The moving object is a rocket.</translation>
    </message>
    <message>
        <source>Das bewegte Objekt ist ein Auto.</source>
        <translation>The moving object is a car.</translation>
    </message>
    <message>
        <source>Ruhelänge</source>
        <translation>rest length</translation>
    </message>
    <message>
        <source>Ruhelänge des Objekts, 100 %</source>
        <translation>the object&apos;s rest length, 100 %</translation>
    </message>
    <message>
        <source>Ruhelänge links vom Beobachter</source>
        <translation>rest length left of the observer</translation>
    </message>
    <message>
        <source>der Teil der Ruhelänge, der links vom Beobachter liegt, in Prozent der Ruhelänge</source>
        <translation>the part of the rest length that lies left of the observer, in percent of the rest length</translation>
    </message>
    <message>
        <source>Ruhelänge rechts vom Beobachter</source>
        <translation>rest length right of the observer</translation>
    </message>
    <message>
        <source>der Teil der Ruhelänge, der den Beobachter schon passiert hat, in Prozent der Ruhelänge</source>
        <translation>the part of the rest length that has already passed the observer, in percent of the rest length</translation>
    </message>
    <message>
        <source>gesehene Länge links vom Beobachter</source>
        <translation>seen length left of the observer</translation>
    </message>
    <message>
        <source>gesehene Länge rechts vom Beobachter</source>
        <translation>seen length right of the observer</translation>
    </message>
    <message>
        <source>gesehene Länge</source>
        <translation>seen length</translation>
    </message>
    <message>
        <source>Objekt in Ruhelänge</source>
        <translation>object at rest length</translation>
    </message>
    <message>
        <source>gesehenes Objekt</source>
        <translation>seen object</translation>
    </message>
    <message>
        <source>das Objekt, wie der Beobachter es sieht</source>
        <translation>the object as the observer sees it</translation>
    </message>
    <message>
        <source>nähert sich noch, gesehen gestreckt</source>
        <translation>still approaching, seen stretched</translation>
    </message>
    <message>
        <source>entfernt sich schon, gesehen gestaucht</source>
        <translation>already receding, seen compressed</translation>
    </message>
    <message>
        <source>Modell</source>
        <translation>model</translation>
    </message>
    <message>
        <source>die gemessene Länge L_K in Prozent der Ruhelänge: beide Enden im selben Augenblick geortet, im Bezugssystem des Beobachters</source>
        <translation>the measured length L_K in percent of the rest length: both ends located at the same moment, in the observer&apos;s frame of reference</translation>
    </message>
    <message>
        <source>das Objekt in seiner Ruhelänge L_0, nicht wie hier gemessen: zeigt, welcher Teil den Beobachter schon passiert hat</source>
        <translation>the object at its rest length L_0, not as measured here: shows which part has already passed the observer</translation>
    </message>
    <message>
        <source>der Weltstreifen des Objekts zwischen den Weltlinien seiner Enden, die Lichtwege zum Beobachter und die Emissionsereignisse, deren Licht er jetzt sieht</source>
        <translation>the object&apos;s world strip between the world lines of its ends, the light paths to the observer and the emission events whose light he sees now</translation>
    </message>
    <message>
        <source>Lorentzfaktor γ = 1/√(1 − β²) = L_0/L_K in der gezeigten Welt</source>
        <translation>Lorentz factor γ = 1/√(1 − β²) = L_0/L_K in the world shown</translation>
    </message>
    <message>
        <source>Dopplerfaktor D des sich nähernden Teils</source>
        <translation>Doppler factor D of the approaching part</translation>
    </message>
    <message>
        <source>empfangene durch ausgesandte Frequenz des Lichts vom Teil links vom Beobachter; um denselben Faktor wird er gestreckt gesehen. Schwarz, solange es diesen Teil gibt</source>
        <translation>received over emitted frequency of the light from the part left of the observer; the part is seen stretched by the same factor. Black while there is such a part</translation>
    </message>
    <message>
        <source>Dopplerfaktor D des sich entfernenden Teils</source>
        <translation>Doppler factor D of the receding part</translation>
    </message>
    <message>
        <source>empfangene durch ausgesandte Frequenz des Lichts vom Teil rechts vom Beobachter; um denselben Faktor wird er gestaucht gesehen. Schwarz, solange es diesen Teil gibt</source>
        <translation>received over emitted frequency of the light from the part right of the observer; the part is seen compressed by the same factor. Black while there is such a part</translation>
    </message>
    <message>
        <source>Geschwindigkeit des gesehenen Bildes bei Annäherung</source>
        <translation>speed of the seen image approaching</translation>
    </message>
    <message>
        <source>β/(1 − β) · c, im Bezugssystem des Beobachters mit seiner Uhr gemessen: Das gesehene Bild eilt heran, ab v/c = 0,5 schneller als das Licht; kein Objekt und kein Signal ist so schnell</source>
        <translation>β/(1 − β) · c, measured in the observer&apos;s frame of reference by his clock: the seen image rushes in, faster than light from v/c = 0.5 on; no object and no signal is that fast</translation>
    </message>
    <message>
        <source>β/(1 + β) · c, im Bezugssystem des Beobachters mit seiner Uhr gemessen: Das gesehene Bild bleibt zurück</source>
        <translation>β/(1 + β) · c, measured in the observer&apos;s frame of reference by his clock: the seen image lags behind</translation>
    </message>
    <message>
        <source>Startet einen Lauf vom Start an.</source>
        <translation>Starts a run from the start.</translation>
    </message>
    <message>
        <source>Hält den Lauf an.</source>
        <translation>Pauses the run.</translation>
    </message>
    <message>
        <source>Setzt den angehaltenen Lauf fort.</source>
        <translation>Continues the paused run.</translation>
    </message>
    <message>
        <source>Setzt das Objekt an den Start zurück.</source>
        <translation>Puts the object back at the start.</translation>
    </message>
    <message>
        <source>Beendet das Programm.</source>
        <translation>Quits the program.</translation>
    </message>
    <message>
        <source>Zeigt die Informationsseite.</source>
        <translation>Shows the info page.</translation>
    </message>
    <message>
        <source>Zeigt die Simulation.</source>
        <translation>Shows the simulation.</translation>
    </message>
    <message>
        <source>Zeigt oder verbirgt das Raum-Zeit-Diagramm der Lichtwege.</source>
        <translation>Shows or hides the space-time diagram of the light paths.</translation>
    </message>
    <message>
        <source>Stellt das gesehene Bild dorthin, wo sein Licht ausgesandt wurde.</source>
        <translation>Puts the seen image where its light was emitted.</translation>
    </message>
    <message>
        <source>Welche Welt die gesehene Reihe zeigt: relativistisch, ohne Längenkontraktion oder ohne Lichtlaufzeit.</source>
        <translation>Which world the seen row shows: relativistic, without length contraction or without light travel time.</translation>
    </message>
    <message>
        <source>Taste %1</source>
        <translation>Key %1</translation>
    </message>
    <message>
        <source>Tasten %1</source>
        <translation>Keys %1</translation>
    </message>
</context>
<context>
    <name>Lesson</name>
    <message>
        <source>Vorhersage</source>
        <translation>Predict</translation>
    </message>
    <message>
        <source>Alles zurück</source>
        <translation>Reset all</translation>
    </message>
    <message>
        <source>Verbirgt die gesehene Reihe, bis die Klasse ihre Vorhersage gemacht hat, und zeigt sie wieder.</source>
        <translation>Hides the seen row until the class has made its prediction, and shows it again.</translation>
    </message>
    <message>
        <source>Stellt alles wie beim Start des Programms: Objekt, v/c, Tempo, Ort, Modell, Ort wie gesehen, Lichtwege, große Schrift und Vorhersage.</source>
        <translation>Puts everything back as at the program&apos;s start: object, v/c, pace, position, model, seen position, light paths, large text and predict.</translation>
    </message>
    <message>
        <source>Vorhersage: Die gesehene Reihe und ihre Anzeigen sind verborgen. %1 zeigt sie.</source>
        <translation>Predict: the seen row and its read-outs are hidden. %1 shows them.</translation>
    </message>
    <message>
        <source>Vorhersage: Die gesehene Länge und die Emissionsereignisse sind verborgen. %1 zeigt sie.</source>
        <translation>Predict: the seen length and the emission events are hidden. %1 shows them.</translation>
    </message>
</context>
<context>
    <name>LightPathDiagram</name>
    <message>
        <source>jetzt</source>
        <translation>now</translation>
    </message>
    <message>
        <source>gesehen: %1</source>
        <translation>seen: %1</translation>
    </message>
    <message>
        <source>gemessen L_K: %1</source>
        <translation>measured L_K: %1</translation>
    </message>
    <message>
        <source>Beobachter</source>
        <translation>observer</translation>
    </message>
    <message>
        <source>Weltstreifen: Hinter- und Vorderende im Lauf der Zeit</source>
        <translation>world strip: rear and front end through time</translation>
    </message>
    <message>
        <source>Obere Reihe: Ruhelänge L_0 · untere Reihe: gesehen · hier oben: gemessen (beide Enden jetzt) · nach unten: Zeit vor jetzt; in 1 L_0/c legt Licht 1 L_0 zurück</source>
        <translation>Upper row: rest length L_0 · lower row: seen · top here: measured (both ends now) · downwards: time before now; in 1 L_0/c light travels 1 L_0</translation>
    </message>
    <message>
        <source>gemessen L_0: %1</source>
        <translation>measured L_0: %1</translation>
    </message>
    <message>
        <source>Lichtwege: Licht, das jetzt ankommt</source>
        <translation>light paths: light arriving now</translation>
    </message>
    <message>
        <source>Emissionsereignis: dort sieht er das Ende</source>
        <translation>emission event: there he sees the end</translation>
    </message>
    <message>
        <source>Zeit vor jetzt in L_0/c</source>
        <translation>time before now in L_0/c</translation>
    </message>
    <message>
        <source>Hinterende: vor %1 L_0/c</source>
        <translation>rear end: %1 L_0/c ago</translation>
    </message>
    <message>
        <source>Vorderende: vor %1 L_0/c</source>
        <translation>front end: %1 L_0/c ago</translation>
    </message>
    <message>
        <source>Weltstreifen</source>
        <translation>world strip</translation>
    </message>
    <message>
        <source>Lichtwege</source>
        <translation>light paths</translation>
    </message>
    <message>
        <source>Emissionsereignis</source>
        <translation>emission event</translation>
    </message>
</context>
<context>
    <name>Projector</name>
    <message>
        <source>v/c = %1&amp;nbsp;&amp;nbsp;&amp;nbsp; L&lt;sub&gt;K&lt;/sub&gt; = %2</source>
        <translation>v/c = %1&amp;nbsp;&amp;nbsp;&amp;nbsp; L&lt;sub&gt;K&lt;/sub&gt; = %2</translation>
    </message>
    <message>
        <source>v/c = %1</source>
        <translation>v/c = %1</translation>
    </message>
</context>
<context>
    <name>SeenEdge</name>
    <message>
        <source>◀ geht links weiter, ganze gesehene Länge %1</source>
        <translation>◀ goes on to the left, whole seen length %1</translation>
    </message>
    <message>
        <source>ganze gesehene Länge %1, geht rechts weiter ▶</source>
        <translation>whole seen length %1, goes on to the right ▶</translation>
    </message>
    <message>
        <source>◀ geht links weiter</source>
        <translation>◀ goes on to the left</translation>
    </message>
    <message>
        <source>geht rechts weiter ▶</source>
        <translation>goes on to the right ▶</translation>
    </message>
</context>
<context>
    <name>Sliders</name>
    <message>
        <source>Simulationsgeschwindigkeit, nach rechts schneller: Pfeiltasten, Bild auf/ab, Pos1, Ende</source>
        <translation>Simulation speed, faster to the right: arrow keys, Page Up/Down, Home, End</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>ein Lauf dauert %1</source>
        <translation>a run lasts %1</translation>
    </message>
    <message>
        <source>Ort des Objekts, von Hand: Pfeiltasten 1 px, Umschalt+Pfeiltasten 0,1 px, Bild auf/ab und ein Klick neben den Schieber 10 px, Pos1, Ende</source>
        <translation>Position of the object, by hand: arrow keys 1 px, Shift+arrow keys 0.1 px, Page Up/Down and a click beside the thumb 10 px, Home, End</translation>
    </message>
</context>
<context>
    <name>Snapshot</name>
    <message>
        <source>Bild nicht gespeichert: Ordner %1 fehlt.</source>
        <translation>Picture not saved: the folder %1 is missing.</translation>
    </message>
    <message>
        <source>Bild gespeichert: %1</source>
        <translation>Picture saved: %1</translation>
    </message>
    <message>
        <source>Bild in die Zwischenablage kopiert.</source>
        <translation>Picture copied to the clipboard.</translation>
    </message>
    <message>
        <source>zu viele offene Dateien</source>
        <translation>too many open files</translation>
    </message>
    <message>
        <source>Systemfehler %1</source>
        <translation>system error %1</translation>
    </message>
    <message>
        <source>Datenträger voll</source>
        <translation>drive full</translation>
    </message>
    <message>
        <source>Speicherkontingent voll</source>
        <translation>disk quota full</translation>
    </message>
    <message>
        <source>keine Schreibrechte</source>
        <translation>no permission to write</translation>
    </message>
    <message>
        <source>Datenträger schreibgeschützt</source>
        <translation>drive read-only</translation>
    </message>
    <message>
        <source>Schreibfehler</source>
        <translation>write error</translation>
    </message>
    <message>
        <source>Datei zu groß</source>
        <translation>file too large</translation>
    </message>
    <message>
        <source>Pfad zu lang</source>
        <translation>path too long</translation>
    </message>
    <message>
        <source>Ordner nimmt keine Dateien an</source>
        <translation>folder takes no files</translation>
    </message>
    <message>
        <source>alle Dateinamen vergeben</source>
        <translation>every file name taken</translation>
    </message>
    <message>
        <source>Bild nicht gespeichert (%1) in %2</source>
        <translation>Picture not saved (%1) in %2</translation>
    </message>
    <message>
        <source>kein Arbeitsspeicher frei</source>
        <translation>out of memory</translation>
    </message>
    <message>
        <source>Arbeitsblatt</source>
        <translation>worksheet</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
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
        <source>Geschwindigkeit v/c: %1</source>
        <translation>Speed v/c: %1</translation>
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
        <source>Ort des Objekts</source>
        <translation>Position of the object</translation>
    </message>
</context>
<context>
    <name>Toolkit</name>
    <message>
        <source>Vorderende am Beobachter</source>
        <translation>Front end at the observer</translation>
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
        <source>Bild speichern</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>Tasten</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>gleich lange gesehene Teile</source>
        <translation>equal seen parts</translation>
    </message>
    <message>
        <source>gleich lange gesehene Teile: gesehene Länge = L_K</source>
        <translation>equal seen parts: seen length = L_K</translation>
    </message>
    <message>
        <source>gleich lange gesehene Teile: gesehene Länge = L_0</source>
        <translation>equal seen parts: seen length = L_0</translation>
    </message>
    <message>
        <source>Setzt das Objekt genau an einen Schlüsselmoment.</source>
        <translation>Puts the object exactly at a key moment.</translation>
    </message>
    <message>
        <source>Speichert die Darstellung als PNG-Bild im Bilder-Ordner.</source>
        <translation>Saves the display as a PNG picture in the pictures folder.</translation>
    </message>
    <message>
        <source>%1; %2 kopiert sie; %3 speichert ein Bild für ein Arbeitsblatt</source>
        <translation>%1; %2 copies it; %3 saves a picture for a worksheet</translation>
    </message>
    <message>
        <source>Zeigt die Tasten des Programms.</source>
        <translation>Shows the keys of the program.</translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <source>Arbeitsblatt</source>
        <translation>Worksheet</translation>
    </message>
    <message>
        <source>Bild der Darstellung herunterladen (PNG)</source>
        <translation>download a picture of the display (PNG)</translation>
    </message>
    <message>
        <source>Lädt die Darstellung als PNG-Bild herunter. Strg+S; Strg+C kopiert sie; Strg+Umschalt+S lädt ein Bild für ein Arbeitsblatt herunter</source>
        <translation>Downloads the display as a PNG picture. Ctrl+S; Ctrl+C copies it; Ctrl+Shift+S downloads a picture for a worksheet</translation>
    </message>
    <message>
        <source>Vollbild ein und aus</source>
        <translation>Full screen on and off</translation>
    </message>
    <message>
        <source>Große Schrift für den Beamer ein und aus</source>
        <translation>Large text for the projector on and off</translation>
    </message>
    <message>
        <source>Modell</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Bedienfeld</source>
        <translation>Control panel</translation>
    </message>
    <message>
        <source>Zeigt oder verbirgt das Bedienfeld, das die große Schrift zusammenlegt; die Tasten wirken immer</source>
        <translation>Shows or hides the control panel, which large text folds away; the keys always act</translation>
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
    <message>
        <source>unbekannte grafische Plattform:</source>
        <translation>unknown graphics platform:</translation>
    </message>
    <message>
        <source>Vorhanden:</source>
        <translation>Available:</translation>
    </message>
    <message>
        <source>der D-Bus-Sitzungsbus antwortet nicht; das Programm läuft ohne Bildschirmleser (AT-SPI).</source>
        <translation>the D-Bus session bus does not answer; the program runs without screen readers (AT-SPI).</translation>
    </message>
</context>
</TS>
