Attribute VB_Name = "modGlobals"
'==========================================================================
' Haushaltsbuch - globale Konstanten, Variablen und Hilfsroutinen
'
' Start des Programms (Sub Main), Zugriff auf die INI-Datei, Verwaltung
' der Kategorien und das Protokoll für die Fehlersuche.
'==========================================================================
Option Explicit

Public Const APP_TITEL As String = "Haushaltsbuch"
Public Const APP_VERSION As String = "1.0"
Public Const MAX_KATEGORIEN As Integer = 32
Private Const INI_DATEI As String = "haushalt.ini"
Private Const INI_ABSCHNITT As String = "Einstellungen"
Const STANDARD_WAEHRUNG = "EUR", STANDARD_DATEI = "konto.dat"

Public Enum BuchungsArt
    baEinnahme = 1
    baAusgabe = 2
    baUmbuchung = 3
End Enum

Public Type ZeitMessung
    Start As Long
    Dauer As Long
    Bezeichnung As String * 32
End Type

Public Declare Function GetTickCount Lib "kernel32" () As Long
Private Declare Function GetPrivateProfileString Lib "kernel32" _
    Alias "GetPrivateProfileStringA" (ByVal lpApplicationName As String, _
    ByVal lpKeyName As Any, ByVal lpDefault As String, _
    ByVal lpReturnedString As String, ByVal nSize As Long, _
    ByVal lpFileName As String) As Long
Private Declare Function WritePrivateProfileString Lib "kernel32" _
    Alias "WritePrivateProfileStringA" (ByVal lpApplicationName As String, _
    ByVal lpKeyName As Any, ByVal lpString As Any, _
    ByVal lpFileName As String) As Long
Private Declare Sub Sleep Lib "kernel32" (ByVal dwMilliseconds As Long)

Public gKonto As clsKonto
Public gKategorien As Collection
Public gDatenDatei As String
Public gWaehrung$, gGeaendert As Boolean
Public gNaechsteID As Long
Global gProtokollAn As Boolean
Private mIniPfad As String
Dim mStartZeit As Long

Public Sub Main()
    Dim Antwort As VbMsgBoxResult

    mStartZeit = GetTickCount()
    mIniPfad = PfadVerbinden(App.Path, INI_DATEI)
    gWaehrung = EinstellungLesen("Waehrung", STANDARD_WAEHRUNG)
    gDatenDatei = EinstellungLesen("Datei", PfadVerbinden(App.Path, STANDARD_DATEI))
    gProtokollAn = (EinstellungLesen("Protokoll", "0") = "1")
    gNaechsteID = 1

    Set gKategorien = New Collection
    StandardKategorienAnlegen

    Set gKonto = New clsKonto
    gKonto.Bezeichnung = EinstellungLesen("Konto", "Girokonto")
    If Len(Dir$(gDatenDatei)) > 0 Then
        If Not DateiLaden(gDatenDatei, gKonto) Then
            Antwort = MsgBox("Die Datei """ & gDatenDatei & """ konnte nicht gelesen werden." _
                & vbCrLf & "Mit einem leeren Konto beginnen?", _
                vbQuestion + vbYesNo, APP_TITEL)
            If Antwort = vbNo Then End
        End If
    End If

    Protokoll "Start nach ", GetTickCount() - mStartZeit, " ms"
    frmMain.Show
End Sub

Public Function EinstellungLesen(ByVal Schluessel As String, _
                                 Optional ByVal Vorgabe As String = "") As String
    Dim Puffer As String
    Dim Laenge As Long

    Puffer = String$(255, vbNullChar)
    Laenge = GetPrivateProfileString(INI_ABSCHNITT, Schluessel, Vorgabe, _
                                     Puffer, Len(Puffer), mIniPfad)
    If Laenge > 0 Then EinstellungLesen = Left$(Puffer, Laenge) Else EinstellungLesen = Vorgabe
End Function

Public Sub EinstellungSchreiben(ByVal Schluessel As String, ByVal Wert As String)
    If WritePrivateProfileString(INI_ABSCHNITT, Schluessel, Wert, mIniPfad) = 0 Then
        Protokoll "INI-Datei nicht beschreibbar: ", mIniPfad
    End If
End Sub

Public Sub Protokoll(ParamArray Teile() As Variant)
    Dim i As Integer
    Dim Zeile As String

    If Not gProtokollAn Then Exit Sub
    For i = LBound(Teile) To UBound(Teile)
        Zeile = Zeile & CStr(Teile(i))
    Next i
#If DEBUGMODUS Then
    Debug.Print Format$(Now, "hh:nn:ss") & " [Debug] " & Zeile
#Else
    Debug.Print Format$(Now, "hh:nn:ss") & " " & Zeile
#End If
End Sub

Public Function KategorieSuchen(ByVal Bezeichnung As String) As clsKategorie
    Dim k As clsKategorie

    For Each k In gKategorien
        If StrComp(k.Name, Bezeichnung, vbTextCompare) = 0 Then
            Set KategorieSuchen = k
            Exit Function
        End If
    Next k
    ' nicht gefunden: die Kategorie "Sonstiges" nehmen, falls vorhanden
    If StrComp(Bezeichnung, "Sonstiges", vbTextCompare) <> 0 Then
        Set KategorieSuchen = KategorieSuchen("Sonstiges")
    End If
End Function

Public Function KategorieAnlegen(ByVal Bezeichnung As String, ByVal Budget As Currency, _
    Optional ByVal IstEinnahme As Boolean = False) As clsKategorie
    Dim k As clsKategorie

    If gKategorien.Count >= MAX_KATEGORIEN Then
        Err.Raise vbObjectError + 1001, "KategorieAnlegen", _
            "Es sind höchstens " & MAX_KATEGORIEN & " Kategorien möglich."
    End If

    Set k = New clsKategorie
    With k
        .Name = Bezeichnung
        .Budget = Budget
        .IstEinnahme = IstEinnahme
    End With
    gKategorien.Add k, LCase$(Bezeichnung)
    Set KategorieAnlegen = k
End Function

Private Sub StandardKategorienAnlegen()
    Rem Reihenfolge = Reihenfolge in den Auswahllisten
    KategorieAnlegen "Gehalt", 0, True
    KategorieAnlegen "Lebensmittel", 400
    KategorieAnlegen "Miete & Nebenkosten", 850
    KategorieAnlegen "Versicherungen", 120
    KategorieAnlegen "Auto/Fahrrad", 150
    KategorieAnlegen "Freizeit", 100
    KategorieAnlegen "Kleidung", 80
    KategorieAnlegen "Sonstiges", 50
End Sub

Private Function PfadVerbinden(ByVal Ordner As String, ByVal Datei As String) As String
    If Right$(Ordner, 1) = "\" Then
        PfadVerbinden = Ordner & Datei
    Else
        PfadVerbinden = Ordner & "\" & Datei
    End If
End Function

Public Sub Warten(ByVal Millisekunden As Long)
    Dim Ende As Long

    Ende = GetTickCount() + Millisekunden
    Do
        DoEvents
        Sleep 10
    Loop Until GetTickCount() >= Ende
End Sub

Public Sub ProgrammBeenden()
    Dim f As Form

    EinstellungSchreiben "Datei", gDatenDatei
    EinstellungSchreiben "Waehrung", gWaehrung
    ' verborgene Dialoge entladen, sonst bleibt das Programm im Speicher
    For Each f In Forms
        If Not f.Visible Then Unload f
    Next f
    Set gKonto = Nothing
    Set gKategorien = Nothing
End Sub
