<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="it">
<context>
    <name>tasselio::AtomicSave</name>
    <message>
        <source>il file è protetto da scrittura</source>
        <translation>the file is write-protected</translation>
    </message>
    <message>
        <source>non si ha il permesso di scrivere nella cartella</source>
        <translation>you are not allowed to write in the folder</translation>
    </message>
    <message>
        <source>la cartella si trova su un disco di sola lettura</source>
        <translation>the folder is on a read-only disk</translation>
    </message>
    <message>
        <source>il disco è pieno</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>lo spazio concesso sul disco è esaurito</source>
        <translation>your disk quota is used up</translation>
    </message>
    <message>
        <source>il nome del file è troppo lungo</source>
        <translation>the file name is too long</translation>
    </message>
    <message>
        <source>la cartella non esiste</source>
        <translation>the folder does not exist</translation>
    </message>
    <message>
        <source>al posto del file c&apos;è una cartella</source>
        <translation>there is a folder where the file should be</translation>
    </message>
    <message>
        <source>il disco ha dato un errore di scrittura</source>
        <translation>the disk reported a write error</translation>
    </message>
    <message>
        <source>il sistema non ha permesso la scrittura (errore %1)</source>
        <translation>the system did not allow the write (error %1)</translation>
    </message>
</context>
<context>
    <name>tasselio::BmpReader</name>
    <message>
        <source>numero di piani non valido</source>
        <translation>invalid number of planes</translation>
    </message>
    <message>
        <source>profondità di colore non supportata</source>
        <translation>unsupported colour depth</translation>
    </message>
    <message>
        <source>compressione non supportata</source>
        <translation>unsupported compression</translation>
    </message>
    <message>
        <source>righe dall&apos;alto in basso non ammesse con la compressione</source>
        <translation>top-down rows are not allowed with compression</translation>
    </message>
    <message>
        <source>file troppo corto</source>
        <translation>file too short</translation>
    </message>
    <message>
        <source>non è un file bitmap</source>
        <translation>not a bitmap file</translation>
    </message>
    <message>
        <source>intestazione non supportata</source>
        <translation>unsupported header</translation>
    </message>
    <message>
        <source>dimensioni non valide</source>
        <translation>invalid dimensions</translation>
    </message>
    <message>
        <source>immagine troppo grande</source>
        <translation>picture too large</translation>
    </message>
    <message>
        <source>tavolozza incompleta</source>
        <translation>incomplete palette</translation>
    </message>
    <message>
        <source>posizione dei pixel non valida</source>
        <translation>invalid pixel data offset</translation>
    </message>
    <message>
        <source>posizione dei pixel oltre la fine del file</source>
        <translation>pixel data offset beyond the end of the file</translation>
    </message>
    <message>
        <source>maschere dei colori non valide</source>
        <translation>invalid colour masks</translation>
    </message>
    <message>
        <source>dati dei pixel incompleti</source>
        <translation>incomplete pixel data</translation>
    </message>
    <message>
        <source>errore di lettura del file</source>
        <translation>error reading the file</translation>
    </message>
    <message>
        <source>dati compressi oltre l&apos;immagine</source>
        <translation>compressed data run past the picture</translation>
    </message>
    <message>
        <source>dati compressi incompleti</source>
        <translation>incomplete compressed data</translation>
    </message>
    <message>
        <source>dati compressi oltre la riga</source>
        <translation>compressed data run past the row</translation>
    </message>
    <message>
        <source>file troppo grande</source>
        <translation>file too large</translation>
    </message>
    <message>
        <source>non è un file ordinario</source>
        <translation>not a regular file</translation>
    </message>
    <message>
        <source>impossibile aprire il file</source>
        <translation>the file cannot be opened</translation>
    </message>
    <message>
        <source>dimensioni errate</source>
        <translation>wrong size</translation>
    </message>
</context>
<context>
    <name>tasselio::CommandLine</name>
    <message>
        <source>Uso: tasselio [opzioni] [puzzle.pzl]
Taglia un&apos;immagine in pezzi di puzzle a incastro e ricomponila su due tavoli.

Opzioni:
  -h, --help        mostra questo aiuto ed esce
  -v, --version     mostra la versione ed esce
  --new-instance    apre un&apos;altra copia del programma anche se una è già aperta;
                    senza, il file va alla copia aperta, che passa in primo piano

Argomenti:
  puzzle.pzl        un file di puzzle da aprire all&apos;avvio
</source>
        <translation>Usage: tasselio [options] [puzzle.pzl]
Cut a picture into interlocking jigsaw pieces and put it back together on two tables.

Options:
  -h, --help        show this help and exit
  -v, --version     show the version and exit
  --new-instance    open another copy of the program even if one is already open;
                    without it, the file goes to the open copy, which comes to the front

Arguments:
  puzzle.pzl        a puzzle file to open at start-up
</translation>
    </message>
    <message>
        <source>si può aprire un solo file di puzzle alla volta.</source>
        <translation>only one puzzle file can be opened at a time.</translation>
    </message>
    <message>
        <source>Il file «%1» non esiste.</source>
        <translation>The file “%1” does not exist.</translation>
    </message>
    <message>
        <source>«%1» non è un file di puzzle (.pzl).</source>
        <translation>“%1” is not a puzzle file (.pzl).</translation>
    </message>
    <message>
        <source>opzione sconosciuta: %1.</source>
        <translation>unknown option: %1.</translation>
    </message>
    <message>
        <source>manca il valore dopo %1.</source>
        <translation>%1 needs a value.</translation>
    </message>
</context>
<context>
    <name>tasselio::CompletionText</name>
    <message numerus="yes">
        <source>Complimenti! Hai terminato il puzzle in sole</source>
        <comment>ore</comment>
        <translation>
            <numerusform>Congratulations! You finished the puzzle in only</numerusform>
            <numerusform>Congratulations! You finished the puzzle in only</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1  ore</source>
        <translation>
            <numerusform>%1  hours</numerusform>
            <numerusform>%1  hours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Complimenti! Hai terminato il puzzle in soli</source>
        <comment>minuti</comment>
        <translation>
            <numerusform>Congratulations! You finished the puzzle in only</numerusform>
            <numerusform>Congratulations! You finished the puzzle in only</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1  minuti</source>
        <translation>
            <numerusform>%1  minutes</numerusform>
            <numerusform>%1  minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Complimenti! Hai terminato il puzzle in soli</source>
        <comment>secondi</comment>
        <translation>
            <numerusform>Congratulations! You finished the puzzle in only</numerusform>
            <numerusform>Congratulations! You finished the puzzle in only</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n secondi</source>
        <translation>
            <numerusform>%n second</numerusform>
            <numerusform>%n seconds</numerusform>
        </translation>
    </message>
    <message>
        <source>%1.%2.%3</source>
        <extracomment>Hours, minutes and seconds.</extracomment>
        <translation>%1:%2:%3</translation>
    </message>
    <message>
        <source>%1.%2</source>
        <extracomment>Minutes and seconds.</extracomment>
        <translation>%1:%2</translation>
    </message>
</context>
<context>
    <name>tasselio::Configuration</name>
    <message>
        <source>Non è possibile aprire il file di configuazione!</source>
        <translation>The configuration file cannot be opened!</translation>
    </message>
</context>
<context>
    <name>tasselio::Dialogs</name>
    <message>
        <source>Apri immagine</source>
        <translation>Open Picture</translation>
    </message>
    <message>
        <source>Immagini (*.bmp *.png *.jpg *.jpeg *.gif *.webp *.tif *.tiff);;Bitmap (*.bmp)</source>
        <translation>Pictures (*.bmp *.png *.jpg *.jpeg *.gif *.webp *.tif *.tiff);;Bitmaps (*.bmp)</translation>
    </message>
</context>
<context>
    <name>tasselio::HelpWindow</name>
    <message>
        <source>Guida in linea di Tasselio</source>
        <translation>Tasselio Help</translation>
    </message>
</context>
<context>
    <name>tasselio::PictureRefusalText</name>
    <message>
        <source>è un&apos;immagine BMP di un tipo che il programma non legge</source>
        <translation>it is a BMP picture of a kind the program does not read</translation>
    </message>
    <message>
        <source>è un&apos;immagine di un tipo che il programma non legge</source>
        <translation>it is a picture of a kind the program does not read</translation>
    </message>
    <message>
        <source>è un&apos;immagine %1, un tipo che il programma non legge</source>
        <translation>it is a %1 picture, a kind the program does not read</translation>
    </message>
    <message>
        <source>l&apos;immagine è troppo grande: %1 × %2 pixel, al massimo %3 pixel per lato e %4 in tutto</source>
        <translation>the picture is too large: %1 × %2 pixels, at most %3 pixels a side and %4 in all</translation>
    </message>
    <message>
        <source>il file è troppo grande: %1, al massimo %2 per un&apos;immagine %3</source>
        <translation>the file is too large: %1, at most %2 for a %3 picture</translation>
    </message>
    <message>
        <source>il file non si può aprire</source>
        <translation>the file cannot be opened</translation>
    </message>
    <message>
        <source>non è un file ma una cartella, una pipe o un dispositivo</source>
        <translation>it is not a file but a folder, a pipe or a device</translation>
    </message>
    <message>
        <source>il file non contiene un&apos;immagine</source>
        <translation>the file does not hold a picture</translation>
    </message>
    <message>
        <source>l&apos;immagine è danneggiata o incompleta</source>
        <translation>the picture is damaged or incomplete</translation>
    </message>
    <message>
        <source>l&apos;immagine non si può leggere</source>
        <translation>the picture cannot be read</translation>
    </message>
</context>
<context>
    <name>tasselio::ProgramVersion</name>
    <message>
        <source>Versione %1.%2%3</source>
        <translation>Version %1.%2%3</translation>
    </message>
</context>
<context>
    <name>tasselio::PuzzleFile</name>
    <message>
        <source>Il file è danneggiato: %1.</source>
        <translation>The file is damaged: %1.</translation>
    </message>
    <message>
        <source>L&apos;immagine %1 non è leggibile: %2.</source>
        <translation>The picture %1 cannot be read: %2.</translation>
    </message>
    <message>
        <source>il file è troppo grande per essere un puzzle</source>
        <translation>the file is too large to be a puzzle</translation>
    </message>
    <message>
        <source>il percorso dell&apos;immagine %1 non può stare su una riga del file</source>
        <translation>the path of the picture %1 does not fit on one line of the file</translation>
    </message>
    <message>
        <source>il file non si potrebbe riaprire: %1</source>
        <translation>the file could not be opened again: %1</translation>
    </message>
</context>
<context>
    <name>tasselio::PuzzleFileFormat</name>
    <message>
        <source>sinistro</source>
        <translation>left</translation>
    </message>
    <message>
        <source>superiore</source>
        <translation>top</translation>
    </message>
    <message>
        <source>destro</source>
        <translation>right</translation>
    </message>
    <message>
        <source>inferiore</source>
        <translation>bottom</translation>
    </message>
    <message>
        <source>sul tavolo</source>
        <translation>on the table</translation>
    </message>
    <message>
        <source>sul tavolo d&apos;appoggio</source>
        <translation>on the side table</translation>
    </message>
    <message>
        <source>nota di un contenitore</source>
        <translation>a container note</translation>
    </message>
    <message>
        <source>finisce prima della riga %1 (%2)</source>
        <translation>it ends before line %1 (%2)</translation>
    </message>
    <message>
        <source>la riga %1 non è una riga di numeri interi (%2)</source>
        <translation>line %1 is not a line of whole numbers (%2)</translation>
    </message>
    <message>
        <source>la riga %1 contiene %2 numeri invece di %3 (%4)</source>
        <translation>line %1 holds %2 numbers instead of %3 (%4)</translation>
    </message>
    <message>
        <source>alla riga %1, %2 vale %3, fuori dai limiti da %4 a %5</source>
        <translation>on line %1, %2 is %3, outside the range %4 to %5</translation>
    </message>
    <message>
        <source>dimensioni del puzzle</source>
        <translation>puzzle size</translation>
    </message>
    <message>
        <source>il numero dei pezzi</source>
        <translation>the number of pieces</translation>
    </message>
    <message>
        <source>il numero dei pezzi in orizzontale</source>
        <translation>the number of pieces across</translation>
    </message>
    <message>
        <source>il numero dei pezzi in verticale</source>
        <translation>the number of pieces down</translation>
    </message>
    <message>
        <source>alla riga 1, il puzzle di %1 x %2 pezzi supera i %3 pezzi</source>
        <translation>on line 1, the puzzle of %1 x %2 pieces has more than %3 pieces</translation>
    </message>
    <message>
        <source>il numero dei pezzi sul tavolo</source>
        <translation>the number of pieces on the table</translation>
    </message>
    <message>
        <source>il numero dei pezzi sul tavolo d&apos;appoggio</source>
        <translation>the number of pieces on the side table</translation>
    </message>
    <message>
        <source>alla riga 1, i pezzi sui tavoli (%1) sono più dei pezzi del puzzle (%2)</source>
        <translation>on line 1, there are more pieces on the tables (%1) than in the puzzle (%2)</translation>
    </message>
    <message>
        <source>estensione dei tavoli</source>
        <translation>table sizes</translation>
    </message>
    <message>
        <source>l&apos;unità dei pezzi</source>
        <translation>the piece unit</translation>
    </message>
    <message>
        <source>la larghezza del tavolo</source>
        <translation>the width of the table</translation>
    </message>
    <message>
        <source>l&apos;altezza del tavolo</source>
        <translation>the height of the table</translation>
    </message>
    <message>
        <source>la larghezza del tavolo d&apos;appoggio</source>
        <translation>the width of the side table</translation>
    </message>
    <message>
        <source>l&apos;altezza del tavolo d&apos;appoggio</source>
        <translation>the height of the side table</translation>
    </message>
    <message>
        <source>opzioni e tempo</source>
        <translation>options and time</translation>
    </message>
    <message>
        <source>l&apos;opzione dei colori invertiti</source>
        <translation>the inverted colours option</translation>
    </message>
    <message>
        <source>l&apos;opzione della retinatura</source>
        <translation>the hatching option</translation>
    </message>
    <message>
        <source>il colore della retinatura</source>
        <translation>the hatching colour</translation>
    </message>
    <message>
        <source>il colore dei tavoli</source>
        <translation>the table colour</translation>
    </message>
    <message>
        <source>il tempo trascorso</source>
        <translation>the elapsed time</translation>
    </message>
    <message>
        <source>il numero dei pezzi uniti</source>
        <translation>the number of joined pieces</translation>
    </message>
    <message>
        <source>posizione dell&apos;immagine</source>
        <translation>picture position</translation>
    </message>
    <message>
        <source>lo scostamento orizzontale dell&apos;immagine</source>
        <translation>the horizontal offset of the picture</translation>
    </message>
    <message>
        <source>lo scostamento verticale dell&apos;immagine</source>
        <translation>the vertical offset of the picture</translation>
    </message>
    <message>
        <source>la larghezza della selezione</source>
        <translation>the width of the selection</translation>
    </message>
    <message>
        <source>l&apos;altezza della selezione</source>
        <translation>the height of the selection</translation>
    </message>
    <message>
        <source>alla riga 4, la selezione di %1 x %2 pixel non corrisponde a %3 x %4 pezzi di %5 pixel</source>
        <translation>on line 4, the selection of %1 x %2 pixels does not match %3 x %4 pieces of %5 pixels</translation>
    </message>
    <message>
        <source>percorso dell&apos;immagine</source>
        <translation>picture path</translation>
    </message>
    <message>
        <source>il numero del pezzo</source>
        <translation>the piece number</translation>
    </message>
    <message>
        <source>alla riga %1, il pezzo %2 compare per la seconda volta</source>
        <translation>on line %1, piece %2 appears for the second time</translation>
    </message>
    <message>
        <source>il taglio di un lato</source>
        <translation>the cut of a side</translation>
    </message>
    <message>
        <source>la rotazione</source>
        <translation>the rotation</translation>
    </message>
    <message>
        <source>un collegamento</source>
        <translation>a link</translation>
    </message>
    <message>
        <source>pezzo su un tavolo</source>
        <translation>a piece on a table</translation>
    </message>
    <message>
        <source>la posizione x</source>
        <translation>the x position</translation>
    </message>
    <message>
        <source>la posizione y</source>
        <translation>the y position</translation>
    </message>
    <message>
        <source>pezzo in un contenitore</source>
        <translation>a piece in a container</translation>
    </message>
    <message>
        <source>il contenitore del pezzo</source>
        <translation>the piece&apos;s container</translation>
    </message>
    <message>
        <source>alla riga %1, il pezzo %2 è in un contenitore che non esiste (%3)</source>
        <translation>on line %1, piece %2 is in a container that does not exist (%3)</translation>
    </message>
    <message>
        <source>i pezzi %1 occupano %2 x %3 pixel, più del tavolo più grande (%4 x %5)</source>
        <translation>the pieces %1 take up %2 x %3 pixels, more than the largest table (%4 x %5)</translation>
    </message>
    <message>
        <source>alla riga %1, il lato %2 del pezzo %3 è sul bordo del puzzle ma non è diritto (%4)</source>
        <translation>on line %1, the %2 side of piece %3 is on the edge of the puzzle but is not straight (%4)</translation>
    </message>
    <message>
        <source>alla riga %1, il lato %2 del pezzo %3 è diritto ma non è sul bordo del puzzle</source>
        <translation>on line %1, the %2 side of piece %3 is straight but is not on the edge of the puzzle</translation>
    </message>
    <message>
        <source>alle righe %1 e %2, il lato %3 del pezzo %4 (%5) non combacia con il lato %6 del pezzo %7 (%8)</source>
        <translation>on lines %1 and %2, the %3 side of piece %4 (%5) does not fit the %6 side of piece %7 (%8)</translation>
    </message>
    <message>
        <source>alla riga %1, il pezzo %2 è collegato a se stesso</source>
        <translation>on line %1, piece %2 is linked to itself</translation>
    </message>
</context>
<context>
    <name>tasselio::QtDialogs</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Sì</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Imposta stampante</source>
        <translation>Printer Setup</translation>
    </message>
</context>
<context>
    <name>tasselio::TAutocomposizione</name>
    <message>
        <source>Tasselio sta creando il puzzle!</source>
        <translation>Tasselio is making the puzzle!</translation>
    </message>
    <message>
        <source>Non è possibile utilizzare un&apos;immagine il cui percorso contiene un a capo
o inizia con uno spazio: il puzzle non si potrebbe salvare!
Rinominare il file o la cartella e riprovare.</source>
        <translation>A picture whose path holds a line break
or starts with a space cannot be used: the puzzle could not be saved!
Rename the file or the folder and try again.</translation>
    </message>
    <message>
        <source>Non è possibile aprire il file immagine indicato!</source>
        <translation>The chosen picture file cannot be opened!</translation>
    </message>
    <message>
        <source>Non è possibile utilizzare immagini con meno di 16 colori!</source>
        <translation>Pictures with fewer than 16 colours cannot be used!</translation>
    </message>
    <message>
        <source>Non è possibile creare puzzle con meno di 2 x 2 pezzi!
Diminuire le dimensioni del singolo pezzo e riprovare!</source>
        <translation>A puzzle cannot have fewer than 2 x 2 pieces!
Make the pieces smaller and try again!</translation>
    </message>
    <message>
        <source>Non è possibile realizzare puzzle con più di 5000 pezzi!
Aumentare le dimensioni dei singoli pezzi
oppure selezionare una parte dell&apos;immagine.</source>
        <translation>A puzzle cannot have more than 5000 pieces!
Make the pieces larger
or select a part of the picture.</translation>
    </message>
    <message>
        <source>Automposizione puzzle</source>
        <translation>Puzzle Wizard</translation>
    </message>
    <message>
        <source>Anteprima immagine</source>
        <translation>Picture preview</translation>
    </message>
    <message>
        <source>Anteprima singolo pezzo</source>
        <translation>Piece preview</translation>
    </message>
    <message>
        <source>File selezionato</source>
        <translation>Selected file</translation>
    </message>
    <message>
        <source>Informazioni immagine</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>Larghezza:</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>Altezza:</source>
        <translation>Height:</translation>
    </message>
    <message>
        <source>Colori:</source>
        <translation>Colours:</translation>
    </message>
    <message>
        <source>Informazioni puzzle</source>
        <translation>Puzzle</translation>
    </message>
    <message>
        <source>Numero di pezzi:</source>
        <translation>Number of pieces:</translation>
    </message>
    <message>
        <source>Largezza:</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>Dimensioni singolo pezzo</source>
        <translation>Piece size</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>pixels</translation>
    </message>
    <message>
        <source>Apri immagine</source>
        <translation>Open Picture</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>16 milioni</source>
        <translation>16 million</translation>
    </message>
    <message>
        <source>a 32 bit</source>
        <translation>32-bit</translation>
    </message>
    <message>
        <source>Sconosciuto</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>%1 pixels</source>
        <translation>%1 pixels</translation>
    </message>
    <message>
        <source>Trascinare i bordi del riquadro per usare solo una parte dell&apos;immagine.
I tasti freccia spostano il riquadro, con Maiusc a passi più lunghi.</source>
        <translation>Drag the edges of the frame to use only part of the picture.
The arrow keys move the frame, in bigger steps with Shift.</translation>
    </message>
    <message numerus="yes">
        <source>%n pezzi</source>
        <translation>
            <numerusform>%n piece</numerusform>
            <numerusform>%n pieces</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tasselio::TForm1</name>
    <message>
        <source>Non è possibile salvare!</source>
        <translation>The puzzle cannot be saved!</translation>
    </message>
    <message>
        <source>Non è possibile aprire il file: %1!</source>
        <translation>The file cannot be opened: %1!</translation>
    </message>
    <message>
        <source>Non è possibile caricare l&apos;immagine: %1!
Cercare l&apos;immagine in un&apos;altra posizione?</source>
        <translation>The picture cannot be loaded: %1!
Look for the picture somewhere else?</translation>
    </message>
    <message>
        <source>Non è stato possibile portare a termine il caricamento del puzzle!</source>
        <translation>The puzzle could not be loaded!</translation>
    </message>
    <message>
        <source>Tasselio sta caricando il puzzle selezionato!</source>
        <translation>Tasselio is loading the chosen puzzle!</translation>
    </message>
    <message>
        <source>L&apos;ultima volta Tasselio non è stato chiuso normalmente e un puzzle non salvato è stato conservato.
Ripristinarlo?</source>
        <translation>Last time Tasselio did not close normally, and an unsaved puzzle was kept.
Restore it?</translation>
    </message>
    <message>
        <source>Il file di recupero è danneggiato.</source>
        <translation>The recovery file is damaged.</translation>
    </message>
    <message>
        <source>Il puzzle non ripristinato è stato conservato nel file %1.</source>
        <translation>The puzzle that was not restored has been kept in the file %1.</translation>
    </message>
    <message>
        <source>Salvare il Puzzle prima di chiudere?</source>
        <translation>Save the puzzle before closing?</translation>
    </message>
    <message>
        <source>Apri puzzle</source>
        <translation>Open Puzzle</translation>
    </message>
    <message>
        <source>Salva puzzle</source>
        <translation>Save Puzzle</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Nuovo Puzzle</source>
        <translation>&amp;New Puzzle</translation>
    </message>
    <message>
        <source>&amp;Apri Puzzle</source>
        <translation>&amp;Open Puzzle...</translation>
    </message>
    <message>
        <source>&amp;Salva Puzzle</source>
        <translation>&amp;Save Puzzle</translation>
    </message>
    <message>
        <source>Salva Puzzle &amp;con nome...</source>
        <translation>Save Puzzle &amp;As...</translation>
    </message>
    <message>
        <source>&amp;Esci</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Visualizza</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Tavolo  principale</source>
        <translation>&amp;Main Table</translation>
    </message>
    <message>
        <source>Tavolo &amp;d&apos;appoggio</source>
        <translation>&amp;Side Table</translation>
    </message>
    <message>
        <source>&amp;Gestore scatole</source>
        <translation>&amp;Container Manager</translation>
    </message>
    <message>
        <source>&amp;Immagine di riferimento</source>
        <translation>&amp;Reference Image</translation>
    </message>
    <message>
        <source>&amp;Panoramica tavolo corrente</source>
        <translation>&amp;Overview of Current Table</translation>
    </message>
    <message>
        <source>&amp;Tavoli</source>
        <translation>Ta&amp;bles</translation>
    </message>
    <message>
        <source>&amp;Sovrapponi</source>
        <translation>&amp;Cascade</translation>
    </message>
    <message>
        <source>Disponi in &amp;verticale</source>
        <translation>Tile &amp;Vertically</translation>
    </message>
    <message>
        <source>Disponi in &amp;orizzontale</source>
        <translation>Tile &amp;Horizontally</translation>
    </message>
    <message>
        <source>&amp;Strumenti</source>
        <translation>&amp;Tools</translation>
    </message>
    <message>
        <source>&amp;Seleziona  i puzzle contenuti nel retino</source>
        <translation>&amp;Select the Pieces Inside the Lasso</translation>
    </message>
    <message>
        <source>&amp;Ricerca pezzi</source>
        <translation>Search for &amp;Pieces</translation>
    </message>
    <message>
        <source>&amp;Annulla</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>R&amp;ipeti</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>&amp;Opzioni</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>Scegli &amp;colore sfondo</source>
        <translation>&amp;Background Colour...</translation>
    </message>
    <message>
        <source>&amp;Visualizzazione puzzle selezionati</source>
        <translation>&amp;Selected Pieces</translation>
    </message>
    <message>
        <source>Colori &amp;invertiti</source>
        <translation>&amp;Inverted Colours</translation>
    </message>
    <message>
        <source>&amp;Retinatura</source>
        <translation>&amp;Hatching</translation>
    </message>
    <message>
        <source>&amp;Colore retinatura</source>
        <translation>Hatching &amp;Colour...</translation>
    </message>
    <message>
        <source>&amp;Suoni</source>
        <translation>S&amp;ounds</translation>
    </message>
    <message>
        <source>&amp;Imposta stampante</source>
        <translation>&amp;Printer Setup...</translation>
    </message>
    <message>
        <source>&amp;Lingua</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>&amp;Automatica</source>
        <translation>&amp;Automatic</translation>
    </message>
    <message>
        <source>&amp;?</source>
        <translation>&amp;?</translation>
    </message>
    <message>
        <source>&amp;Guida in linea</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Informazioni sul programma</source>
        <translation>&amp;About Tasselio</translation>
    </message>
    <message>
        <source>Sel</source>
        <translation>Sel</translation>
    </message>
    <message>
        <source>Seleziona/Deseleziona pezzi</source>
        <translation>Select/Deselect pieces</translation>
    </message>
    <message>
        <source>&amp;Seleziona tutti i pezzi</source>
        <translation>&amp;Select All Pieces</translation>
    </message>
    <message>
        <source>&amp;Deseleziona tutti i pezzi</source>
        <translation>&amp;Deselect All Pieces</translation>
    </message>
    <message>
        <source>Nuovo Puzzle</source>
        <translation>New Puzzle</translation>
    </message>
    <message>
        <source>Visualizza il tavolo principale</source>
        <translation>Show the main table</translation>
    </message>
    <message>
        <source>Visualizza il tavolo d&apos;appoggio</source>
        <translation>Show the side table</translation>
    </message>
    <message>
        <source>Visualizza il gestore contenitori</source>
        <translation>Show the container manager</translation>
    </message>
    <message>
        <source>Visualizza l&apos;immagine di riferimento</source>
        <translation>Show the reference image</translation>
    </message>
    <message>
        <source>Visualizza la panoramica del tavolo corrente</source>
        <translation>Show the overview of the current table</translation>
    </message>
    <message>
        <source>Deseleziona strumenti</source>
        <translation>Put the tools down</translation>
    </message>
    <message>
        <source>Seleziona i puzzle contenuti nel retino</source>
        <translation>Select the pieces inside the lasso</translation>
    </message>
    <message>
        <source>Ricerca puzzle</source>
        <translation>Search for pieces</translation>
    </message>
    <message>
        <source>Aiuto in linea</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Il setup non è stato eseguito correttamente!
Ripetere l&apos;installazione!</source>
        <translation>The setup did not complete correctly!
Install the program again!</translation>
    </message>
    <message>
        <source>Per visualizzare il gestore delle scatole occorre prima creare o aprire un puzzle!</source>
        <translation>To show the container manager, first make or open a puzzle!</translation>
    </message>
    <message>
        <source>Per visualizzare l&apos;immagine di riferimento occorre prima creare o aprire un puzzle!</source>
        <translation>To show the reference image, first make or open a puzzle!</translation>
    </message>
    <message>
        <source>Per visualizzare la panoramica dei tavoli occorre prima creare o aprire un puzzle!</source>
        <translation>To show the overview of the tables, first make or open a puzzle!</translation>
    </message>
    <message>
        <source>Memoria insufficiente: l&apos;operazione non è stata completata.</source>
        <translation>Not enough memory: the operation was not completed.</translation>
    </message>
    <message>
        <source>Si è verificato un errore imprevisto: l&apos;operazione non è stata completata.</source>
        <translation>An unexpected error occurred: the operation was not completed.</translation>
    </message>
    <message>
        <source>La lingua scelta sarà usata dal prossimo avvio di Tasselio.</source>
        <translation>The chosen language will be used from the next time Tasselio starts.</translation>
    </message>
    <message>
        <source>Non è possibile leggere i modelli dei pezzi (%1: %2).
Ripetere l&apos;installazione!</source>
        <translation>The piece templates cannot be read (%1: %2).
Install the program again!</translation>
    </message>
    <message>
        <source>I&amp;ngrandisci</source>
        <translation>Zoom &amp;In</translation>
    </message>
    <message>
        <source>&amp;Riduci</source>
        <translation>Zoom O&amp;ut</translation>
    </message>
    <message>
        <source>&amp;Zoom 100 %</source>
        <translation>&amp;Zoom 100%</translation>
    </message>
    <message>
        <source>&amp;Adatta al tavolo</source>
        <translation>&amp;Fit to Table</translation>
    </message>
    <message>
        <source>Non è possibile salvare la lingua scelta nel file %1!</source>
        <translation>The chosen language cannot be saved in the file %1!</translation>
    </message>
</context>
<context>
    <name>tasselio::TForm10</name>
    <message>
        <source>Informazioni programma</source>
        <translation>About Tasselio</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Contratto</source>
        <translation>Licence</translation>
    </message>
</context>
<context>
    <name>tasselio::TForm11</name>
    <message>
        <source>Contratto</source>
        <translation>Licence</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>tasselio::TForm12</name>
    <message>
        <source>Ricerca pezzi</source>
        <translation>Piece Search</translation>
    </message>
    <message>
        <source>Ricerca per forma</source>
        <translation>Search by shape</translation>
    </message>
    <message>
        <source>Ricerca per colore</source>
        <translation>Search by colour</translation>
    </message>
    <message>
        <source>Seleziona lato puzzle</source>
        <translation>Pick a side of the piece</translation>
    </message>
    <message>
        <source>Seleziona colore</source>
        <translation>Pick a colour</translation>
    </message>
    <message>
        <source>Selezione del contenitore</source>
        <translation>Choice of container</translation>
    </message>
    <message>
        <source>Gestore contenitori</source>
        <translation>Container manager</translation>
    </message>
    <message>
        <source>Pezzo campione</source>
        <translation>Sample piece</translation>
    </message>
    <message>
        <source>Tolleranza</source>
        <translation>Tolerance</translation>
    </message>
    <message>
        <source>Colore</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Occorre prima selezionare un lato o un colore del puzzle!</source>
        <translation>First pick a side or a colour of the piece!</translation>
    </message>
    <message>
        <source>Occorre prima selezinare un lato del puzzle!</source>
        <translation>First pick a side of the piece!</translation>
    </message>
    <message>
        <source>Occorre prima selezinare un colore del puzzle!</source>
        <translation>First pick a colour of the piece!</translation>
    </message>
    <message>
        <source>Il contenitore selezionato non è vuoto! Inserire i puzzle ugualmente?</source>
        <translation>The chosen container is not empty! Put the pieces in anyway?</translation>
    </message>
    <message>
        <source>Non è stato trovato alcun pezzo!</source>
        <translation>No piece was found!</translation>
    </message>
    <message>
        <source>Tasselio sta cercando i pezzi!</source>
        <translation>Tasselio is searching for the pieces!</translation>
    </message>
    <message numerus="yes">
        <source>Sono stati trovati %n pezzi!</source>
        <translation>
            <numerusform>Only one piece was found!</numerusform>
            <numerusform>%n pieces were found!</numerusform>
        </translation>
    </message>
    <message>
        <source>Il puzzle selezionato non ha nessun lato libero per effettuare una ricerca per forma!</source>
        <translation>The chosen piece has no free side to search by shape!</translation>
    </message>
</context>
<context>
    <name>tasselio::TForm13</name>
    <message>
        <source>Avvio rapido</source>
        <translation>Quick Start</translation>
    </message>
    <message>
        <source>Nuovo puzzle|Per creare un nuovo puzzle partendo da una immagine qualsiasi</source>
        <translation>New puzzle|To make a new puzzle from any picture</translation>
    </message>
    <message>
        <source>Apri puzzle|Per aprire uno dei tanti puzzle presenti nella cartella Puzzles sul disco</source>
        <translation>Open puzzle|To open one of the many puzzles in the Puzzles folder on the disk</translation>
    </message>
    <message>
        <source>Non visualizzare più questa finestra</source>
        <translation>Don&apos;t show this window again</translation>
    </message>
    <message>
        <source>Aiuto</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>tasselio::TForm14</name>
    <message>
        <source>Complimenti!</source>
        <translation>Congratulations!</translation>
    </message>
    <message>
        <source>Complimenti! Hai terminato il puzzle in solo</source>
        <translation>Congratulations! You finished the puzzle in only</translation>
    </message>
    <message>
        <source>0.00 ore</source>
        <translation>0:00 hours</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Visualizza panoramica tavolo</source>
        <translation>Show the overview of the table</translation>
    </message>
</context>
<context>
    <name>tasselio::TForm5</name>
    <message>
        <source>Non è possibile creare più di nove contenitori ausiliari!</source>
        <translation>There can be no more than nine extra containers!</translation>
    </message>
    <message>
        <source>Non è possibile eliminare il contenitore selezionato in quanto contiene dei pezzi o è il contenitore principale!</source>
        <translation>The chosen container cannot be deleted: it holds pieces or it is the main container!</translation>
    </message>
    <message>
        <source>Non contiene pezzi</source>
        <translation>Holds no pieces</translation>
    </message>
    <message>
        <source>Contenitore principale</source>
        <translation>Main container</translation>
    </message>
    <message>
        <source>%1° contenitore</source>
        <translation>Container %1</translation>
    </message>
    <message>
        <source>Contenitore vuoto</source>
        <translation>Empty container</translation>
    </message>
    <message numerus="yes">
        <source>Contiene %n pezzi</source>
        <translation>
            <numerusform>Holds %n piece</numerusform>
            <numerusform>Holds %n pieces</numerusform>
        </translation>
    </message>
    <message>
        <source>Contiene il Puzzle dopo la creazione.</source>
        <translation>Holds the puzzle once it is made.</translation>
    </message>
    <message>
        <source>Precedente</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>Successivo</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Ruota a destra</source>
        <translation>Turn right</translation>
    </message>
    <message>
        <source>Ruota a sinistra</source>
        <translation>Turn left</translation>
    </message>
    <message>
        <source>Mischia puzzle</source>
        <translation>Shuffle pieces</translation>
    </message>
    <message>
        <source>Seleziona/Deseleziona</source>
        <translation>Select/Deselect</translation>
    </message>
    <message>
        <source>Esporta</source>
        <translation>Deal out</translation>
    </message>
    <message>
        <source>Nuovo contenitore</source>
        <translation>New container</translation>
    </message>
    <message>
        <source>Elimina contenitore</source>
        <translation>Delete container</translation>
    </message>
    <message>
        <source>Selezione</source>
        <translation>Selection</translation>
    </message>
    <message>
        <source>Seleziona tutti i pezzi</source>
        <translation>Select all pieces</translation>
    </message>
    <message>
        <source>Deseleziona tutti i pezzi</source>
        <translation>Deselect all pieces</translation>
    </message>
    <message>
        <source>I pezzi selezionati</source>
        <translation>The selected pieces</translation>
    </message>
    <message>
        <source>Sul tavolo</source>
        <translation>Onto the table</translation>
    </message>
    <message>
        <source>Sul tavolo d&apos;appoggio</source>
        <translation>Onto the side table</translation>
    </message>
    <message>
        <source>I pezzi del bordo</source>
        <translation>The edge pieces</translation>
    </message>
    <message>
        <source>Tutti i pezzi</source>
        <translation>All the pieces</translation>
    </message>
    <message>
        <source>Gestore contenitori</source>
        <translation>Container Manager</translation>
    </message>
    <message>
        <source>Pezzo visualizzato</source>
        <translation>Piece shown</translation>
    </message>
    <message>
        <source>Selezione del contenitore</source>
        <translation>Choice of container</translation>
    </message>
    <message>
        <source>Informazioni sul contenitore</source>
        <translation>Container contents</translation>
    </message>
    <message>
        <source>Note per il contenitore</source>
        <translation>Container note</translation>
    </message>
</context>
<context>
    <name>tasselio::TForm6</name>
    <message>
        <source>Anteprima Immagine</source>
        <translation>Reference Image</translation>
    </message>
</context>
<context>
    <name>tasselio::TForm8</name>
    <message>
        <source>Tempo trascorso: %1.%2.%3</source>
        <translation>Elapsed time: %1:%2:%3</translation>
    </message>
    <message>
        <source>Pezzi al loro posto: %1 / %2 (%3 %)</source>
        <translation>Pieces in place: %1 / %2 (%3%)</translation>
    </message>
</context>
<context>
    <name>tasselio::TForm9</name>
    <message>
        <source>L&apos;orientamento della carta nella stampante non corrisponde all&apos;immagine.
Correggere automaticamnete?</source>
        <translation>The paper orientation in the printer does not match the picture.
Correct it automatically?</translation>
    </message>
    <message>
        <source>La stampante non ha accettato la panoramica: non è stato stampato nulla.</source>
        <translation>The printer did not accept the overview: nothing was printed.</translation>
    </message>
    <message>
        <source>Tasselio sta creando l&apos;mmagine!</source>
        <translation>Tasselio is making the picture!</translation>
    </message>
    <message>
        <source>Panoramica tavolo</source>
        <translation>Overview of the table</translation>
    </message>
    <message>
        <source>Panoramica tavolo d&apos;appoggio</source>
        <translation>Overview of the side table</translation>
    </message>
    <message>
        <source>Definizione media</source>
        <translation>Medium detail</translation>
    </message>
    <message>
        <source>Definizione completa</source>
        <translation>Full detail</translation>
    </message>
    <message>
        <source>Stampa panoramica</source>
        <translation>Print the overview</translation>
    </message>
    <message>
        <source>Ingrandisci panoramica</source>
        <translation>Enlarge the overview</translation>
    </message>
    <message>
        <source>Panoramica tavolo principale</source>
        <translation>Overview of the main table</translation>
    </message>
</context>
<context>
    <name>tasselio::TableWindow</name>
    <message>
        <source>Puzzle: %1 pezzi (%2 X %3) - %4: vuoto</source>
        <translation>Puzzle: %1 pieces (%2 x %3) - %4: empty</translation>
    </message>
    <message numerus="yes">
        <source>Puzzle: %1 pezzi (%2 X %3) - %4: contiene %n pezzi</source>
        <translation>
            <numerusform>Puzzle: %1 pieces (%2 x %3) - %4: holds %n piece</numerusform>
            <numerusform>Puzzle: %1 pieces (%2 x %3) - %4: holds %n pieces</numerusform>
        </translation>
    </message>
    <message>
        <source>Tavolo</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>Tavolo d&apos;appoggio</source>
        <translation>Side table</translation>
    </message>
    <message>
        <source>Zoom: %1 %</source>
        <translation>Zoom: %1%</translation>
    </message>
</context>
<context>
    <name>tasselio::UpDown</name>
    <message>
        <source>Aumenta</source>
        <translation>Increase</translation>
    </message>
    <message>
        <source>Diminuisci</source>
        <translation>Decrease</translation>
    </message>
</context>
<context>
    <name>tasselio::main</name>
    <message>
        <source>serve uno schermo grafico (X11 o Wayland): nessun display raggiungibile. Avviare il programma dal desktop o impostare DISPLAY.</source>
        <translation>a graphical display (X11 or Wayland) is needed, and none can be reached. Start the program from the desktop or set DISPLAY.</translation>
    </message>
    <message>
        <source>Tasselio è già aperto, con una finestra di dialogo in attesa di risposta: il file non è stato aperto. Rispondere alla finestra e riprovare.</source>
        <translation>Tasselio is already open, with a dialog waiting for an answer: the file was not opened. Answer the dialog and try again.</translation>
    </message>
</context>
</TS>
