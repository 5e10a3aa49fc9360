VERSION 5.00
Begin VB.Form F
   Begin VB.CommandButton B
   End
Attribute VB_Name = "F"
Sub Hidden()
End Sub
