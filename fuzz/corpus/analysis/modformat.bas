Attribute VB_Name = "modFormat"
' modFormat - Formatierung von Beträgen, Datumswerten und Listenzeilen
Option Explicit

Public Const DATUMS_FORMAT As String = "dd.mm.yyyy"
Private Const TRENNER As String = " "
Private Const BETRAGS_MASKE = "#,##0.00"

Private mSpaltenBreiten() As Integer
Private mSpaltenAnzahl%

Public Function BetragFormatieren(ByVal Betrag As Currency, _
                                  Optional ByVal MitWaehrung As Boolean = True, _
                                  Optional ByVal Breite As Integer = 0) As String
    Dim s$

    s = Format$(Betrag, BETRAGS_MASKE)
    If MitWaehrung Then s = s & " " & gWaehrung
    If Breite > Len(s) Then s = Space$(Breite - Len(s)) & s
    BetragFormatieren = s
End Function

' Liest einen Betrag wie "1.234,56 EUR" oder "-12,5".
' Gibt False zurück, wenn der Text keine Zahl ist; Betrag bleibt dann unverändert.
Public Function BetragLesen(ByVal Text As String, ByRef Betrag As Currency) As Boolean
    Dim t As String

    On Error GoTo Fehler
    t = Trim$(Replace(Text, gWaehrung, ""))
    t = Replace(t, ".", "")             ' Tausenderpunkte entfernen
    t = Replace(t, ",", ".")            ' Val() kennt nur den Punkt
    If Len(t) = 0 Then GoTo Fehler
    If Not IsNumeric(Replace(t, ".", ",")) And Not IsNumeric(t) Then GoTo Fehler
    Betrag = CCur(Val(t))
    BetragLesen = True
    Exit Function

Fehler:
    BetragLesen = False
End Function

Public Function DatumFormatieren(ByVal Datum As Date, Optional ByVal Lang As Boolean) As String
    If Lang Then
        DatumFormatieren = Format$(Datum, "dddd, d. ") & MonatsName(Month(Datum)) _
            & Format$(Datum, " yyyy")
    Else
        DatumFormatieren = Format$(Datum, DATUMS_FORMAT)
    End If
End Function

Public Function MonatsName(ByVal Monat As Integer, Optional ByVal Kurz As Boolean = False) As String
    Dim s As String

    Select Case Monat
        Case 1: s = "Januar"
        Case 2: s = "Februar"
        Case 3: s = "März"
        Case 4: s = "April"
        Case 5: s = "Mai"
        Case 6: s = "Juni"
        Case 7: s = "Juli"
        Case 8: s = "August"
        Case 9: s = "September"
        Case 10: s = "Oktober"
        Case 11: s = "November"
        Case 12: s = "Dezember"
        Case Else
            s = "?"
    End Select
    If Kurz And Len(s) > 3 Then s = Left$(s, 3)
    MonatsName = s
End Function

Public Sub SpaltenFestlegen(Breiten() As Integer)
    Dim i As Integer

    mSpaltenAnzahl = UBound(Breiten) - LBound(Breiten) + 1
    ReDim mSpaltenBreiten(1 To mSpaltenAnzahl)
    For i = 1 To mSpaltenAnzahl
        mSpaltenBreiten(i) = Breiten(LBound(Breiten) + i - 1)
    Next i
End Sub

' Baut eine Listenzeile mit festen Spaltenbreiten (Schrift: Courier New).
' Zahlen werden rechtsbündig, Texte linksbündig ausgegeben.
Public Function ZeileBauen(ParamArray Werte() As Variant) As String
    Dim i As Integer, n%
    Dim Zelle As String
    Dim Ergebnis As String
    Dim Rechts As Boolean

    For i = LBound(Werte) To UBound(Werte)
        n = n + 1
        Rechts = (VarType(Werte(i)) = vbCurrency)
        If Rechts Then Zelle = BetragFormatieren(Werte(i), False) Else Zelle = CStr(Werte(i))
        If n <= mSpaltenAnzahl Then
            Zelle = Auffuellen(Zelle, mSpaltenBreiten(n), Rechts)
        End If
        If n > 1 Then Ergebnis = Ergebnis & TRENNER
        Ergebnis = Ergebnis & Zelle
    Next i
    ZeileBauen = Ergebnis
End Function

Private Function Auffuellen(ByVal Text As String, ByVal Breite As Integer, _
                            Optional ByVal Rechts As Boolean = False) As String
    If Len(Text) >= Breite Then
        Auffuellen = Left$(Text, Breite)
    ElseIf Rechts Then
        Auffuellen = Space$(Breite - Len(Text)) & Text
    Else
        Auffuellen = Text & Space$(Breite - Len(Text))
    End If
End Function

' Setzt einen Text in Anführungszeichen; enthaltene " werden verdoppelt.
Public Function TextMaskieren(ByVal Text As String) As String
    TextMaskieren = """" & Replace(Text, """", """""") & """"
End Function
