Attribute VB_Name = "modDatei"
' modDatei - Laden und Speichern der Buchungen
'
' Dateiformat: erste Zeile "#Haushaltsbuch;1", dann eine Buchung je Zeile:
'     Datum;Betrag;Kategorie;"Verwendungszweck"
' Datum als yyyy-mm-dd, Betrag mit Dezimalpunkt (unabhängig von den _
  Ländereinstellungen), der Text in Anführungszeichen mit verdoppelten "".
Option Explicit

Private Const KOPFZEILE As String = "#Haushaltsbuch;1"
Private Const FELD_TRENNER As String = ";"
Private Const MAX_VERSUCHE As Integer = 3

Public Function DateiLaden(ByVal Pfad As String, ByVal Konto As clsKonto) As Boolean
    Dim Nr As Integer
    Dim Zeile As String
    Dim Felder() As String
    Dim b As clsBuchung
    Dim Zaehler As Long
    Dim Messung As ZeitMessung

    On Error GoTo Fehler
    Messung.Start = GetTickCount()
    Messung.Bezeichnung = "Laden"

    Nr = FreeFile
    Open Pfad For Input As #Nr
    Line Input #Nr, Zeile
    If Zeile <> KOPFZEILE Then
        Close #Nr
        Protokoll "Unbekanntes Dateiformat: ", Zeile
        Exit Function
    End If

    Konto.Leeren
    Do While Not EOF(Nr)
        Line Input #Nr, Zeile
        Zeile = Trim$(Zeile)
        If Len(Zeile) > 0 And Left$(Zeile, 1) <> "#" Then
            Felder = FelderTrennen(Zeile)
            If UBound(Felder) >= 3 Then
                Set b = New clsBuchung
                b.Datum = DatumLesen(Felder(0))
                b.Betrag = CCur(Val(Felder(1)))
                Set b.Kategorie = KategorieSuchen(Felder(2))
                b.Text = Felder(3)
                Konto.Hinzufuegen b
                Zaehler = Zaehler + 1
            End If
        End If
    Loop
    Close #Nr

    Messung.Dauer = GetTickCount() - Messung.Start
    Protokoll Zaehler, " Buchungen gelesen (", Trim$(Messung.Bezeichnung), ": ", _
        Messung.Dauer, " ms)"
    DateiLaden = True
    Exit Function

Fehler:
    Protokoll "Fehler beim Laden: ", Err.Description
    If Nr <> 0 Then Close #Nr
    DateiLaden = False
End Function

Public Function DateiSpeichern(ByVal Pfad As String, ByVal Konto As clsKonto) As Boolean
    Dim Nr As Integer
    Dim Versuch As Integer
    Dim b As clsBuchung

    ' die Datei kann kurz von einem Virenscanner gesperrt sein
    Do
        Versuch = Versuch + 1
        Nr = DateiOeffnen(Pfad)
        If Nr = 0 Then Warten 200 * Versuch
    Loop Until Nr <> 0 Or Versuch >= MAX_VERSUCHE

    If Nr = 0 Then
        MsgBox "Die Datei kann nicht geschrieben werden:" & vbCrLf & Pfad, _
            vbCritical, APP_TITEL
        Exit Function
    End If

    On Error GoTo Fehler
    Print #Nr, KOPFZEILE
    For Each b In Konto
        Print #Nr, Format$(b.Datum, "yyyy-mm-dd"); FELD_TRENNER; _
                   Trim$(Str$(b.Betrag)); FELD_TRENNER; _
                   b.KategorieName; FELD_TRENNER; _
                   TextMaskieren(b.Text)
    Next b
    Close #Nr
    gGeaendert = False
    DateiSpeichern = True
    Exit Function

Fehler:
    Close #Nr
    MsgBox "Fehler " & Err.Number & " beim Speichern: " & Err.Description, _
        vbCritical, APP_TITEL
End Function

Private Function DateiOeffnen(ByVal Pfad As String) As Integer
    Dim Nr As Integer

    On Error Resume Next
    Nr = FreeFile
    Open Pfad For Output Lock Write As #Nr
    If Err.Number <> 0 Then
        Err.Clear
        Nr = 0
    End If
    DateiOeffnen = Nr
End Function

' Zerlegt eine Zeile an den Trennzeichen; Trennzeichen in "..." zählen nicht.
Private Function FelderTrennen(ByVal Zeile As String) As String()
    Dim Ergebnis() As String
    Dim Anzahl As Integer
    Dim Pos As Long
    Dim Zeichen As String * 1
    Dim InText As Boolean
    Dim Feld As String

    ReDim Ergebnis(0 To 7)
    Pos = 1
    While Pos <= Len(Zeile)
        Zeichen = Mid$(Zeile, Pos, 1)
        If InText Then
            If Zeichen = """" Then
                If Mid$(Zeile, Pos + 1, 1) = """" Then
                    Feld = Feld & """"
                    Pos = Pos + 1
                Else
                    InText = False
                End If
            Else
                Feld = Feld & Zeichen
            End If
        ElseIf Zeichen = """" Then
            InText = True
        ElseIf Zeichen = FELD_TRENNER Then
            Ergebnis(Anzahl) = Feld: Feld = ""
            Anzahl = Anzahl + 1
            If Anzahl > UBound(Ergebnis) Then ReDim Preserve Ergebnis(0 To Anzahl + 7)
        Else
            Feld = Feld & Zeichen
        End If
        Pos = Pos + 1
    Wend
    Ergebnis(Anzahl) = Feld
    ReDim Preserve Ergebnis(0 To Anzahl)
    FelderTrennen = Ergebnis
End Function

Private Function DatumLesen(ByVal Text As String) As Date
    ' erwartet yyyy-mm-dd; alles andere versucht CDate nach Ländereinstellung
    If Text Like "####-##-##" Then
        DatumLesen = DateSerial(CInt(Left$(Text, 4)), CInt(Mid$(Text, 6, 2)), CInt(Right$(Text, 2)))
    Else
        DatumLesen = CDate(Text)
    End If
End Function
