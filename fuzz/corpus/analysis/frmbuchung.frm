VERSION 5.00
Begin VB.Form frmBuchung 
   BorderStyle     =   3  'Fester Dialog
   Caption         =   "Buchung"
   ClientHeight    =   3390
   ClientLeft      =   45
   ClientTop       =   330
   ClientWidth     =   5415
   LinkTopic       =   "Form1"
   MaxButton       =   0   'False
   MinButton       =   0   'False
   ScaleHeight     =   3390
   ScaleWidth      =   5415
   ShowInTaskbar   =   0   'False
   StartUpPosition =   1  'Fenstermitte
   Begin VB.Frame fraArt 
      Caption         =   "Art"
      Height          =   975
      Left            =   3720
      TabIndex        =   8
      Top             =   120
      Width           =   1575
      Begin VB.OptionButton optAusgabe 
         Caption         =   "&Ausgabe"
         Height          =   255
         Left            =   120
         TabIndex        =   10
         Top             =   600
         Value           =   -1  'True
         Width           =   1335
      End
      Begin VB.OptionButton optEinnahme 
         Caption         =   "&Einnahme"
         Height          =   255
         Left            =   120
         TabIndex        =   9
         Top             =   280
         Width           =   1335
      End
   End
   Begin VB.TextBox txtText 
      Height          =   315
      Left            =   1200
      MaxLength       =   80
      TabIndex        =   7
      Top             =   1680
      Width           =   4095
   End
   Begin VB.ComboBox cboKategorie 
      Height          =   315
      Left            =   1200
      Style           =   2  'Dropdown-Liste
      TabIndex        =   5
      Top             =   1200
      Width           =   2295
   End
   Begin VB.TextBox txtBetrag 
      Alignment       =   1  'Rechts
      Height          =   315
      Left            =   1200
      TabIndex        =   3
      Top             =   600
      Width           =   1575
   End
   Begin VB.TextBox txtDatum 
      Height          =   315
      Left            =   1200
      MaxLength       =   10
      TabIndex        =   1
      Top             =   120
      Width           =   1575
   End
   Begin VB.CommandButton cmdAbbrechen 
      Cancel          =   -1  'True
      Caption         =   "Abbrechen"
      Height          =   375
      Left            =   4080
      TabIndex        =   12
      Top             =   2880
      Width           =   1215
   End
   Begin VB.CommandButton cmdOK 
      Caption         =   "OK"
      Default         =   -1  'True
      Height          =   375
      Left            =   2760
      TabIndex        =   11
      Top             =   2880
      Width           =   1215
   End
   Begin VB.Label lblHinweis 
      Caption         =   "Beträge ohne Vorzeichen eingeben; die Art legt fest, ob gebucht oder abgezogen wird."
      ForeColor       =   &H00808080&
      Height          =   495
      Left            =   120
      TabIndex        =   13
      Top             =   2160
      Width           =   5175
   End
   Begin VB.Label lblText 
      Caption         =   "&Text:"
      Height          =   255
      Left            =   120
      TabIndex        =   6
      Top             =   1720
      Width           =   975
   End
   Begin VB.Label lblKategorie 
      Caption         =   "&Kategorie:"
      Height          =   255
      Left            =   120
      TabIndex        =   4
      Top             =   1240
      Width           =   975
   End
   Begin VB.Label lblBetrag 
      Caption         =   "&Betrag:"
      Height          =   255
      Left            =   120
      TabIndex        =   2
      Top             =   640
      Width           =   975
   End
   Begin VB.Label lblDatum 
      Caption         =   "&Datum:"
      Height          =   255
      Left            =   120
      TabIndex        =   0
      Top             =   160
      Width           =   975
   End
End
Attribute VB_Name = "frmBuchung"
Attribute VB_GlobalNameSpace = False
Attribute VB_Creatable = False
Attribute VB_PredeclaredId = True
Attribute VB_Exposed = False
' frmBuchung - Dialog zum Erfassen und Bearbeiten einer Buchung
Option Explicit

Private mErgebnis As clsBuchung
Private mVorlage As clsBuchung

' Zeigt den Dialog modal an. Mit Vorlage = Nothing wird eine neue Buchung
' erfasst; sonst wird eine bearbeitete Kopie der Vorlage zurückgegeben.
' Bei "Abbrechen" ist das Ergebnis Nothing.
Public Function Bearbeiten(ByVal Vorlage As clsBuchung) As clsBuchung
    Set mVorlage = Vorlage
    Set mErgebnis = Nothing
    FelderFuellen
    Me.Show vbModal
    Set Bearbeiten = mErgebnis
    Set mVorlage = Nothing
End Function

Private Sub Form_Load()
    Dim k As clsKategorie

    For Each k In gKategorien
        cboKategorie.AddItem k.Name
    Next k
End Sub

Private Sub FelderFuellen()
    Dim i As Integer

    If mVorlage Is Nothing Then
        Me.Caption = "Neue Buchung"
        txtDatum.Text = DatumFormatieren(Date)
        txtBetrag.Text = ""
        txtText.Text = ""
        cboKategorie.ListIndex = cboKategorie.ListCount - 1
    Else
        Me.Caption = "Buchung bearbeiten"
        With mVorlage
            txtDatum.Text = DatumFormatieren(.Datum)
            txtBetrag.Text = BetragFormatieren(Abs(.Betrag), False)
            txtText.Text = .Text
            i = 0
            Do While i < cboKategorie.ListCount
                If cboKategorie.List(i) = .KategorieName Then
                    cboKategorie.ListIndex = i
                    Exit Do
                End If
                i = i + 1
            Loop
            ' erst nach der Kategorie setzen, deren Click-Ereignis setzt die Art auch
            If .Art = baEinnahme Then optEinnahme.Value = True Else optAusgabe.Value = True
        End With
    End If
End Sub

Private Sub cboKategorie_Click()
    Dim k As clsKategorie

    ' die Art folgt der Kategorie: "Gehalt" ist eine Einnahme
    Set k = KategorieSuchen(cboKategorie.Text)
    If k Is Nothing Then Exit Sub
    If k.IstEinnahme Then optEinnahme.Value = True Else optAusgabe.Value = True
End Sub

Private Sub txtBetrag_KeyPress(KeyAscii As Integer)
    Select Case KeyAscii
        Case vbKey0 To vbKey9, vbKeyBack
            ' zulassen
        Case 44, 46                     ' Komma und Punkt
            If InStr(txtBetrag.Text, ",") > 0 And KeyAscii = 44 Then KeyAscii = 0
        Case Else
            KeyAscii = 0
            Beep
    End Select
End Sub

Private Sub cmdOK_Click()
    Dim Betrag As Currency
    Dim b As clsBuchung
    Dim Fehler As String

    On Error GoTo Fehlerbehandlung

    If Not IsDate(txtDatum.Text) Then
        Fehler = "Bitte ein gültiges Datum eingeben (TT.MM.JJJJ)."
        txtDatum.SetFocus
    ElseIf Not BetragLesen(txtBetrag.Text, Betrag) Or Betrag = 0 Then
        Fehler = "Bitte einen Betrag eingeben, z. B. 12,50."
        txtBetrag.SetFocus
    ElseIf Len(Trim$(txtText.Text)) = 0 Then
        Fehler = "Bitte im Feld 'Text' den Verwendungszweck angeben."
        txtText.SetFocus
    End If
    If Len(Fehler) > 0 Then
        MsgBox Fehler, vbExclamation, Me.Caption
        Exit Sub
    End If

    If mVorlage Is Nothing Then Set b = New clsBuchung Else Set b = mVorlage.Kopie()
    b.Datum = CDate(txtDatum.Text)
    If optAusgabe.Value Then b.Betrag = -Abs(Betrag) Else b.Betrag = Abs(Betrag)
    b.Text = Trim$(txtText.Text)
    Set b.Kategorie = KategorieSuchen(cboKategorie.Text)

    Set mErgebnis = b
    Me.Hide
    Exit Sub

Fehlerbehandlung:
    MsgBox "Die Buchung konnte nicht übernommen werden:" & vbCrLf & Err.Description, _
        vbCritical, Me.Caption
End Sub

Private Sub cmdAbbrechen_Click()
    Set mErgebnis = Nothing
    Me.Hide
End Sub

Private Sub Form_QueryUnload(Cancel As Integer, UnloadMode As Integer)
    ' Schließen über das Systemmenü wie "Abbrechen" behandeln
    If UnloadMode = vbFormControlMenu Then
        Cancel = True
        cmdAbbrechen_Click
    End If
End Sub
