<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="it">
<context>
    <name>tasselio::CompletionText</name>
    <message numerus="yes">
        <source>Complimenti! Hai terminato il puzzle in sole</source>
        <comment>ore</comment>
        <translation>
            <numerusform>Complimenti! Hai terminato il puzzle in solo</numerusform>
            <numerusform>Complimenti! Hai terminato il puzzle in sole</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1  ore</source>
        <translation>
            <numerusform>%1  ora</numerusform>
            <numerusform>%1  ore</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Complimenti! Hai terminato il puzzle in soli</source>
        <comment>minuti</comment>
        <translation>
            <numerusform>Complimenti! Hai terminato il puzzle in solo</numerusform>
            <numerusform>Complimenti! Hai terminato il puzzle in soli</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1  minuti</source>
        <translation>
            <numerusform>%1  minuto</numerusform>
            <numerusform>%1  minuti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n secondi</source>
        <translation>
            <numerusform>%n secondi</numerusform>
            <numerusform>%n secondi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Complimenti! Hai terminato il puzzle in soli</source>
        <comment>secondi</comment>
        <translation>
            <numerusform>Complimenti! Hai terminato il puzzle in soli</numerusform>
            <numerusform>Complimenti! Hai terminato il puzzle in soli</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tasselio::TAutocomposizione</name>
    <message numerus="yes">
        <source>%n pezzi</source>
        <translation>
            <numerusform>%n pezzi</numerusform>
            <numerusform>%n pezzi</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tasselio::TForm12</name>
    <message numerus="yes">
        <source>Sono stati trovati %n pezzi!</source>
        <translation>
            <numerusform>E&apos; stato trovato un solo pezzo!</numerusform>
            <numerusform>Sono stati trovati %n pezzi!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tasselio::TForm5</name>
    <message numerus="yes">
        <source>Contiene %n pezzi</source>
        <translation>
            <numerusform>Contiene %n pezzo</numerusform>
            <numerusform>Contiene %n pezzi</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tasselio::TableWindow</name>
    <message numerus="yes">
        <source>Puzzle: %1 pezzi (%2 X %3) - %4: contiene %n pezzi</source>
        <translation>
            <numerusform>Puzzle: %1 pezzi (%2 X %3) - %4: contiene %n pezzo</numerusform>
            <numerusform>Puzzle: %1 pezzi (%2 X %3) - %4: contiene %n pezzi</numerusform>
        </translation>
    </message>
</context>
</TS>
