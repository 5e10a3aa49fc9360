VERSION 5.00
Object = "{831FDD16-0C5C-11D2-A9FC-0000F8754DA1}#2.0#0"; "MSCOMCTL.OCX"
Begin VB.Form frmMain
   Caption         =   "Main"
   BeginProperty Font
      Name            =   "MS Sans Serif"
   EndProperty
   Begin VB.CommandButton cmdOk
      Caption         =   "OK"
   End
End
Attribute VB_Name = "frmMain"
Attribute VB_Creatable = False
Option Explicit
Private Sub cmdOk_Click()
End Sub
