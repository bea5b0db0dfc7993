<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="it">
<context>
    <name>tasselio::AtomicSave</name>
    <message>
        <source>il file è protetto da scrittura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>non si ha il permesso di scrivere nella cartella</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la cartella si trova su un disco di sola lettura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>il disco è pieno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lo spazio concesso sul disco è esaurito</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>il nome del file è troppo lungo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la cartella non esiste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>al posto del file c&apos;è una cartella</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>il disco ha dato un errore di scrittura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>il sistema non ha permesso la scrittura (errore %1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tasselio::BmpReader</name>
    <message>
        <source>numero di piani non valido</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>profondità di colore non supportata</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>compressione non supportata</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>righe dall&apos;alto in basso non ammesse con la compressione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>file troppo corto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>non è un file bitmap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>intestazione non supportata</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dimensioni non valide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>immagine troppo grande</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tavolozza incompleta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>posizione dei pixel non valida</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>posizione dei pixel oltre la fine del file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>maschere dei colori non valide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dati dei pixel incompleti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>errore di lettura del file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dati compressi oltre l&apos;immagine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dati compressi incompleti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dati compressi oltre la riga</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>file troppo grande</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>non è un file ordinario</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>impossibile aprire il file</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>si può aprire un solo file di puzzle alla volta.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il file «%1» non esiste.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>«%1» non è un file di puzzle (.pzl).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tasselio::CompletionText</name>
    <message numerus="yes">
        <source>Complimenti! Hai terminato il puzzle in sole</source>
        <comment>ore</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1  ore</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Complimenti! Hai terminato il puzzle in soli</source>
        <comment>minuti</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1  minuti</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Complimenti! Hai terminato il puzzle in soli</source>
        <comment>secondi</comment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n secondi</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tasselio::Configuration</name>
    <message>
        <source>Non è possibile aprire il file di configuazione!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tasselio::Dialogs</name>
    <message>
        <source>Apri immagine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Immagini (*.bmp *.png *.jpg *.jpeg *.gif *.webp *.tif *.tiff);;Bitmap (*.bmp)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tasselio::HelpWindow</name>
    <message>
        <source>Guida in linea di Tasselio</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tasselio::PictureRefusalText</name>
    <message>
        <source>è un&apos;immagine BMP di un tipo che il programma non legge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>è un&apos;immagine di un tipo che il programma non legge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>è un&apos;immagine %1, un tipo che il programma non legge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>l&apos;immagine è troppo grande: %1 × %2 pixel, al massimo %3 pixel per lato e %4 in tutto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>il file è troppo grande: %1, al massimo %2 per un&apos;immagine %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>il file non si può aprire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>non è un file ma una cartella, una pipe o un dispositivo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>il file non contiene un&apos;immagine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>l&apos;immagine è danneggiata o incompleta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>l&apos;immagine non si può leggere</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tasselio::ProgramVersion</name>
    <message>
        <source>Versione %1.%2%3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tasselio::PuzzleFile</name>
    <message>
        <source>Il file è danneggiato: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;immagine %1 non è leggibile: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>il file è troppo grande per essere un puzzle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>il percorso dell&apos;immagine %1 non può stare su una riga del file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>il file non si potrebbe riaprire: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tasselio::PuzzleFileFormat</name>
    <message>
        <source>sinistro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>superiore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>destro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>inferiore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sul tavolo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sul tavolo d&apos;appoggio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nota di un contenitore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>finisce prima della riga %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la riga %1 non è una riga di numeri interi (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la riga %1 contiene %2 numeri invece di %3 (%4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alla riga %1, %2 vale %3, fuori dai limiti da %4 a %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dimensioni del puzzle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>il numero dei pezzi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>il numero dei pezzi in orizzontale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>il numero dei pezzi in verticale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alla riga 1, il puzzle di %1 x %2 pezzi supera i %3 pezzi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>il numero dei pezzi sul tavolo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>il numero dei pezzi sul tavolo d&apos;appoggio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alla riga 1, i pezzi sui tavoli (%1) sono più dei pezzi del puzzle (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>estensione dei tavoli</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>l&apos;unità dei pezzi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la larghezza del tavolo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>l&apos;altezza del tavolo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la larghezza del tavolo d&apos;appoggio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>l&apos;altezza del tavolo d&apos;appoggio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>opzioni e tempo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>l&apos;opzione dei colori invertiti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>l&apos;opzione della retinatura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>il colore della retinatura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>il colore dei tavoli</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>il tempo trascorso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>il numero dei pezzi uniti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>posizione dell&apos;immagine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lo scostamento orizzontale dell&apos;immagine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lo scostamento verticale dell&apos;immagine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la larghezza della selezione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>l&apos;altezza della selezione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alla riga 4, la selezione di %1 x %2 pixel non corrisponde a %3 x %4 pezzi di %5 pixel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>percorso dell&apos;immagine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>il numero del pezzo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alla riga %1, il pezzo %2 compare per la seconda volta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>il taglio di un lato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la rotazione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>un collegamento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pezzo su un tavolo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la posizione x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la posizione y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pezzo in un contenitore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>il contenitore del pezzo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alla riga %1, il pezzo %2 è in un contenitore che non esiste (%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>i pezzi %1 occupano %2 x %3 pixel, più del tavolo più grande (%4 x %5)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alla riga %1, il lato %2 del pezzo %3 è sul bordo del puzzle ma non è diritto (%4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alla riga %1, il lato %2 del pezzo %3 è diritto ma non è sul bordo del puzzle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alle righe %1 e %2, il lato %3 del pezzo %4 (%5) non combacia con il lato %6 del pezzo %7 (%8)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alla riga %1, il pezzo %2 è collegato a se stesso</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tasselio::QtDialogs</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sì</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imposta stampante</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tasselio::TAutocomposizione</name>
    <message>
        <source>Tasselio sta creando il puzzle!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non è possibile utilizzare un&apos;immagine il cui percorso contiene un a capo
o inizia con uno spazio: il puzzle non si potrebbe salvare!
Rinominare il file o la cartella e riprovare.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non è possibile aprire il file immagine indicato!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non è possibile utilizzare immagini con meno di 16 colori!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non è possibile creare puzzle con meno di 2 x 2 pezzi!
Diminuire le dimensioni del singolo pezzo e riprovare!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non è possibile realizzare puzzle con più di 5000 pezzi!
Aumentare le dimensioni dei singoli pezzi
oppure selezionare una parte dell&apos;immagine.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automposizione puzzle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anteprima immagine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anteprima singolo pezzo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File selezionato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Informazioni immagine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Larghezza:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Altezza:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colori:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Informazioni puzzle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numero di pezzi:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Largezza:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimensioni singolo pezzo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apri immagine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>16 milioni</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a 32 bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sconosciuto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trascinare i bordi del riquadro per usare solo una parte dell&apos;immagine.
I tasti freccia spostano il riquadro, con Maiusc a passi più lunghi.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n pezzi</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tasselio::TForm1</name>
    <message>
        <source>Non è possibile salvare!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non è possibile aprire il file: %1!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non è possibile caricare l&apos;immagine: %1!
Cercare l&apos;immagine in un&apos;altra posizione?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non è stato possibile portare a termine il caricamento del puzzle!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tasselio sta caricando il puzzle selezionato!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;ultima volta Tasselio non è stato chiuso normalmente e un puzzle non salvato è stato conservato.
Ripristinarlo?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il file di recupero è danneggiato.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il puzzle non ripristinato è stato conservato nel file %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salvare il Puzzle prima di chiudere?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apri puzzle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salva puzzle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Nuovo Puzzle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Apri Puzzle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Salva Puzzle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salva Puzzle &amp;con nome...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Esci</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Visualizza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tavolo  principale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tavolo &amp;d&apos;appoggio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Gestore scatole</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Immagine di riferimento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Panoramica tavolo corrente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tavoli</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sovrapponi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disponi in &amp;verticale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disponi in &amp;orizzontale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Strumenti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Seleziona  i puzzle contenuti nel retino</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ricerca pezzi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Annulla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R&amp;ipeti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Opzioni</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scegli &amp;colore sfondo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Visualizzazione puzzle selezionati</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colori &amp;invertiti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Retinatura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Colore retinatura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Suoni</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Imposta stampante</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Lingua</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Automatica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Guida in linea</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Informazioni sul programma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seleziona/Deseleziona pezzi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Seleziona tutti i pezzi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Deseleziona tutti i pezzi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nuovo Puzzle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visualizza il tavolo principale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visualizza il tavolo d&apos;appoggio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visualizza il gestore contenitori</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visualizza l&apos;immagine di riferimento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visualizza la panoramica del tavolo corrente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deseleziona strumenti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seleziona i puzzle contenuti nel retino</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ricerca puzzle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aiuto in linea</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il setup non è stato eseguito correttamente!
Ripetere l&apos;installazione!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non è possibile leggere i modelli dei pezzi (%1).
Ripetere l&apos;installazione!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Per visualizzare il gestore delle scatole occorre prima creare o aprire un puzzle!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Per visualizzare l&apos;immagine di riferimento occorre prima creare o aprire un puzzle!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Per visualizzare la panoramica dei tavoli occorre prima creare o aprire un puzzle!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memoria insufficiente: l&apos;operazione non è stata completata.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Si è verificato un errore imprevisto: l&apos;operazione non è stata completata.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tasselio::TForm10</name>
    <message>
        <source>Informazioni programma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contratto</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tasselio::TForm11</name>
    <message>
        <source>Contratto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tasselio::TForm12</name>
    <message>
        <source>Ricerca pezzi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ricerca per forma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ricerca per colore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seleziona lato puzzle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seleziona colore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selezione del contenitore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gestore contenitori</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pezzo campione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tolleranza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Occorre prima selezionare un lato o un colore del puzzle!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Occorre prima selezinare un lato del puzzle!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Occorre prima selezinare un colore del puzzle!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il contenitore selezionato non è vuoto! Inserire i puzzle ugualmente?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non è stato trovato alcun pezzo!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tasselio sta cercando i pezzi!</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Sono stati trovati %n pezzi!</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Il puzzle selezionato non ha nessun lato libero per effettuare una ricerca per forma!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tasselio::TForm13</name>
    <message>
        <source>Avvio rapido</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nuovo puzzle|Per creare un nuovo puzzle partendo da una immagine qualsiasi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apri puzzle|Per aprire uno dei tanti puzzle presenti nella cartella Puzzles sul disco</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non visualizzare più questa finestra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aiuto</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tasselio::TForm14</name>
    <message>
        <source>Complimenti!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complimenti! Hai terminato il puzzle in solo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0.00 ore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visualizza panoramica tavolo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tasselio::TForm5</name>
    <message>
        <source>Non è possibile creare più di nove contenitori ausiliari!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non è possibile eliminare il contenitore selezionato in quanto contiene dei pezzi o è il contenitore principale!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non contiene pezzi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contenitore principale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1° contenitore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contenitore vuoto</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Contiene %n pezzi</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Contiene il Puzzle dopo la creazione.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precedente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Successivo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ruota a destra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ruota a sinistra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mischia puzzle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seleziona/Deseleziona</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esporta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nuovo contenitore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elimina contenitore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selezione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seleziona tutti i pezzi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deseleziona tutti i pezzi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I pezzi selezionati</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sul tavolo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sul tavolo d&apos;appoggio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I pezzi del bordo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tutti i pezzi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gestore contenitori</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pezzo visualizzato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selezione del contenitore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Informazioni sul contenitore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note per il contenitore</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tasselio::TForm6</name>
    <message>
        <source>Anteprima Immagine</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tasselio::TForm8</name>
    <message>
        <source>Tempo trascorso: %1.%2.%3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tasselio::TForm9</name>
    <message>
        <source>L&apos;orientamento della carta nella stampante non corrisponde all&apos;immagine.
Correggere automaticamnete?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La stampante non ha accettato la panoramica: non è stato stampato nulla.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tasselio sta creando l&apos;mmagine!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panoramica tavolo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panoramica tavolo d&apos;appoggio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Definizione media</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Definizione completa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stampa panoramica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ingrandisci panoramica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panoramica tavolo principale</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tasselio::TableWindow</name>
    <message>
        <source>Puzzle: %1 pezzi (%2 X %3) - %4: vuoto</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Puzzle: %1 pezzi (%2 X %3) - %4: contiene %n pezzi</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Tavolo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tavolo d&apos;appoggio</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tasselio::UpDown</name>
    <message>
        <source>Aumenta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diminuisci</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tasselio::main</name>
    <message>
        <source>serve uno schermo grafico (X11 o Wayland): nessun display raggiungibile. Avviare il programma dal desktop o impostare DISPLAY.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tasselio è già aperto, con una finestra di dialogo in attesa di risposta: il file non è stato aperto. Rispondere alla finestra e riprovare.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
