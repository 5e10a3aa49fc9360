VERSION 5.00
Object = "{0}#1.0#0"; "x.ocx"
Begin VB.MDIForm Main
   BeginProperty Font
      Name = "Arial"
   EndProperty
   Begin VB.Label L
   End
End
Attribute VB_Name = "Main"
Private Sub MDIForm_Load()
  Dim i As Integer
  For i = 1 To 3: Next
End Sub
