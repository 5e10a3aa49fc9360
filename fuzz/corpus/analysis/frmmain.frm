VERSION 5.00
Begin VB.Form frmMain 
   BorderStyle     =   1  'Fest Einfach
   Caption         =   "Haushaltsbuch"
   ClientHeight    =   6135
   ClientLeft      =   150
   ClientTop       =   840
   ClientWidth     =   9135
   BeginProperty Font 
      Name            =   "MS Sans Serif"
      Size            =   8.25
      Charset         =   0
      Weight          =   400
      Underline       =   0   'False
      Italic          =   0   'False
      Strikethrough   =   0   'False
   EndProperty
   LinkTopic       =   "Form1"
   MaxButton       =   0   'False
   ScaleHeight     =   6135
   ScaleWidth      =   9135
   StartUpPosition =   2  'Bildschirmmitte
   Begin VB.Frame fraFilter 
      Caption         =   "Anzeige"
      Height          =   735
      Left            =   120
      TabIndex        =   0
      Top             =   120
      Width           =   7335
      Begin VB.ComboBox cboKategorie 
         Height          =   315
         Left            =   3960
         Style           =   2  'Dropdown-Liste
         TabIndex        =   4
         Top             =   280
         Width           =   3135
      End
      Begin VB.ComboBox cboMonat 
         Height          =   315
         Left            =   840
         Style           =   2  'Dropdown-Liste
         TabIndex        =   2
         Top             =   280
         Width           =   1935
      End
      Begin VB.Label lblKategorie 
         Caption         =   "&Kategorie:"
         Height          =   255
         Left            =   3000
         TabIndex        =   3
         Top             =   320
         Width           =   855
      End
      Begin VB.Label lblMonat 
         Caption         =   "&Monat:"
         Height          =   255
         Left            =   120
         TabIndex        =   1
         Top             =   320
         Width           =   615
      End
   End
   Begin VB.ListBox lstBuchungen 
      BeginProperty Font 
         Name            =   "Courier New"
         Size            =   9
         Charset         =   0
         Weight          =   400
         Underline       =   0   'False
         Italic          =   0   'False
         Strikethrough   =   0   'False
      EndProperty
      Height          =   4560
      IntegralHeight  =   0   'False
      Left            =   120
      TabIndex        =   5
      Top             =   1000
      Width           =   7335
   End
   Begin VB.CommandButton cmdNeu 
      Caption         =   "&Neu..."
      Default         =   -1  'True
      Height          =   375
      Left            =   7680
      TabIndex        =   6
      Top             =   1000
      Width           =   1335
   End
   Begin VB.CommandButton cmdBearbeiten 
      Caption         =   "&Bearbeiten..."
      Height          =   375
      Left            =   7680
      TabIndex        =   7
      Top             =   1480
      Width           =   1335
   End
   Begin VB.CommandButton cmdLoeschen 
      Caption         =   "&Löschen"
      Height          =   375
      Left            =   7680
      TabIndex        =   8
      Top             =   1960
      Width           =   1335
   End
   Begin VB.CommandButton cmdBeenden 
      Cancel          =   -1  'True
      Caption         =   "B&eenden"
      Height          =   375
      Left            =   7680
      TabIndex        =   9
      Top             =   5180
      Width           =   1335
   End
   Begin VB.Label lblSaldo 
      Alignment       =   1  'Rechts
      BeginProperty Font 
         Name            =   "MS Sans Serif"
         Size            =   9.75
         Charset         =   0
         Weight          =   700
         Underline       =   0   'False
         Italic          =   0   'False
         Strikethrough   =   0   'False
      EndProperty
      Caption         =   "0,00 EUR"
      Height          =   255
      Left            =   4680
      TabIndex        =   11
      Top             =   5700
      Width           =   2775
   End
   Begin VB.Label lblStatus 
      Caption         =   "Bereit."
      Height          =   255
      Left            =   120
      TabIndex        =   10
      Top             =   5700
      Width           =   4455
   End
   Begin VB.Menu mnuDatei 
      Caption         =   "&Datei"
      Begin VB.Menu mnuDateiSpeichern 
         Caption         =   "&Speichern"
         Shortcut        =   ^S
      End
      Begin VB.Menu mnuDateiStrich1 
         Caption         =   "-"
      End
      Begin VB.Menu mnuDateiBeenden 
         Caption         =   "&Beenden"
      End
   End
   Begin VB.Menu mnuBericht 
      Caption         =   "&Bericht"
      Begin VB.Menu mnuBerichtMonat 
         Caption         =   "&Monatsübersicht"
         Shortcut        =   {F5}
      End
   End
End
Attribute VB_Name = "frmMain"
Attribute VB_GlobalNameSpace = False
Attribute VB_Creatable = False
Attribute VB_PredeclaredId = True
Attribute VB_Exposed = False
' frmMain - Hauptfenster: Liste der Buchungen, Filter und Saldo
Option Explicit

Private WithEvents mKonto As clsKonto
Attribute mKonto.VB_VarHelpID = -1
Private mFilterMonat As Integer
Private mFilterKategorie As clsKategorie
Private mWarnungGezeigt As Boolean

Private Sub Form_Load()
    Dim i As Integer
    Dim k As clsKategorie

    Me.Caption = APP_TITEL & " " & APP_VERSION & " - " & gKonto.Bezeichnung
    Set mKonto = gKonto

    cboMonat.AddItem "(alle Monate)"
    For i = 1 To 12
        cboMonat.AddItem MonatsName(i)
    Next i

    cboKategorie.AddItem "(alle Kategorien)"
    For Each k In gKategorien
        cboKategorie.AddItem k.Name
    Next k

    SpaltenEinrichten
    cboMonat.ListIndex = Month(Date)
    cboKategorie.ListIndex = 0
    ListeAktualisieren
End Sub

Private Sub SpaltenEinrichten()
    Dim Breiten(0 To 3) As Integer

    Breiten(0) = 10: Breiten(1) = 12: Breiten(2) = 18: Breiten(3) = 30
    SpaltenFestlegen Breiten
End Sub

Private Sub ListeAktualisieren()
    Dim b As clsBuchung
    Dim Anzahl As Long
    Dim Summe As Currency

    lstBuchungen.Clear
    For Each b In mKonto
        If PasstZumFilter(b) Then
            lstBuchungen.AddItem ZeileBauen(DatumFormatieren(b.Datum), b.Betrag, _
                                            b.KategorieName, b.Text)
            lstBuchungen.ItemData(lstBuchungen.NewIndex) = b.ID
            Anzahl = Anzahl + 1
            Summe = Summe + b.Betrag
        End If
    Next b

    lblStatus.Caption = Anzahl & " Buchung(en), Summe: " & BetragFormatieren(Summe)
    SaldoAnzeigen
    KnoepfeFreigeben
End Sub

Private Function PasstZumFilter(ByVal b As clsBuchung) As Boolean
    PasstZumFilter = True
    If mFilterMonat > 0 Then
        If Month(b.Datum) <> mFilterMonat Or Year(b.Datum) <> Year(Date) Then
            PasstZumFilter = False
            Exit Function
        End If
    End If
    If Not mFilterKategorie Is Nothing Then
        PasstZumFilter = (b.Kategorie Is mFilterKategorie)
    End If
End Function

Private Sub SaldoAnzeigen()
    Dim s As Currency

    s = mKonto.Saldo
    lblSaldo.Caption = "Saldo: " & BetragFormatieren(s)
    If s < 0 Then lblSaldo.ForeColor = vbRed Else lblSaldo.ForeColor = vbWindowText
End Sub

Private Sub KnoepfeFreigeben()
    Dim Auswahl As Boolean

    Auswahl = (lstBuchungen.ListIndex >= 0)
    cmdBearbeiten.Enabled = Auswahl
    cmdLoeschen.Enabled = Auswahl
End Sub

Private Function AusgewaehlteBuchung() As clsBuchung
    If lstBuchungen.ListIndex < 0 Then Exit Function
    Set AusgewaehlteBuchung = mKonto.Suchen(lstBuchungen.ItemData(lstBuchungen.ListIndex))
End Function

Private Sub cboKategorie_Click()
    If cboKategorie.ListIndex <= 0 Then
        Set mFilterKategorie = Nothing
    Else
        Set mFilterKategorie = KategorieSuchen(cboKategorie.Text)
    End If
    ListeAktualisieren
End Sub

Private Sub cboMonat_Click()
    mFilterMonat = cboMonat.ListIndex
    ListeAktualisieren
End Sub

Private Sub cmdNeu_Click()
    Dim b As clsBuchung

    Set b = frmBuchung.Bearbeiten(Nothing)
    If Not b Is Nothing Then
        mKonto.Hinzufuegen b
        ListeAktualisieren
    End If
End Sub

Private Sub cmdBearbeiten_Click()
    Dim Alt As clsBuchung
    Dim Neu As clsBuchung

    Set Alt = AusgewaehlteBuchung()
    If Alt Is Nothing Then Exit Sub

    Set Neu = frmBuchung.Bearbeiten(Alt)
    If Neu Is Nothing Then Exit Sub
    ' die Kopie ersetzt das Original, damit die Sortierung stimmt
    mKonto.Entfernen Alt.ID
    mKonto.Hinzufuegen Neu
    ListeAktualisieren
End Sub

Private Sub cmdLoeschen_Click()
    Dim b As clsBuchung
    Dim Frage As String

    Set b = AusgewaehlteBuchung()
    If b Is Nothing Then Exit Sub

    Frage = "Soll die Buchung """ & b.Text & """ vom " & DatumFormatieren(b.Datum) _
        & " wirklich gelöscht werden?"
    If MsgBox(Frage, vbQuestion + vbYesNo + vbDefaultButton2, APP_TITEL) = vbYes Then
        If Not mKonto.Entfernen(b.ID) Then Beep
        ListeAktualisieren
    End If
End Sub

Private Sub cmdBeenden_Click()
    Unload Me
End Sub

Private Sub lstBuchungen_Click()
    KnoepfeFreigeben
End Sub

Private Sub lstBuchungen_DblClick()
    If cmdBearbeiten.Enabled Then cmdBearbeiten_Click
End Sub

Private Sub mnuDateiSpeichern_Click()
    Screen.MousePointer = vbHourglass
    If DateiSpeichern(gDatenDatei, mKonto) Then lblStatus.Caption = "Gespeichert: " & gDatenDatei
    Screen.MousePointer = vbDefault
End Sub

Private Sub mnuDateiBeenden_Click()
    Unload Me
End Sub

Private Sub mnuBerichtMonat_Click()
    Dim k As clsKategorie
    Dim Monat As Integer
    Dim Betrag As Currency
    Dim Einnahmen As Currency, Ausgaben As Currency
    Dim Bericht As String

    Monat = mFilterMonat
    If Monat = 0 Then Monat = Month(Date)
    mKonto.MonatsSummen Year(Date), Monat, Einnahmen, Ausgaben

    Bericht = "Monatsübersicht " & MonatsName(Monat) & " " & Year(Date) & vbCrLf & vbCrLf
    For Each k In gKategorien
        Betrag = mKonto.SummeKategorie(k, Year(Date), Monat)
        If Betrag <> 0 Then
            Bericht = Bericht & k.Name & ": " & BetragFormatieren(Betrag)
            If k.BudgetUeberschritten(Betrag) Then
                Bericht = Bericht & "  (Budget von " _
                    & BetragFormatieren(k.Budget) & " überschritten!)"
            End If
            Bericht = Bericht & vbCrLf
        End If
    Next k
    Bericht = Bericht & vbCrLf & "Einnahmen: " & BetragFormatieren(Einnahmen) & vbCrLf _
        & "Ausgaben: " & BetragFormatieren(Ausgaben) & vbCrLf _
        & "Ergebnis: " & BetragFormatieren(Einnahmen + Ausgaben)
    MsgBox Bericht, vbInformation, APP_TITEL
End Sub

Private Sub mKonto_SaldoUnterNull(ByVal Saldo As Currency)
    If mWarnungGezeigt Then Exit Sub
    mWarnungGezeigt = True
    MsgBox "Achtung: Das Konto ist mit " & BetragFormatieren(Saldo) & " im Minus!", _
        vbExclamation, APP_TITEL
End Sub

Private Sub Form_QueryUnload(Cancel As Integer, UnloadMode As Integer)
    Dim Antwort As VbMsgBoxResult

    If Not gGeaendert Then Exit Sub
    Antwort = MsgBox("Die Änderungen sind noch nicht gespeichert. Jetzt speichern?", _
                     vbQuestion + vbYesNoCancel, APP_TITEL)
    Select Case Antwort
        Case vbYes
            If Not DateiSpeichern(gDatenDatei, mKonto) Then Cancel = True
        Case vbCancel
            Cancel = True
    End Select
End Sub

Private Sub Form_Unload(Cancel As Integer)
    Set mKonto = Nothing
    ProgrammBeenden
End Sub
