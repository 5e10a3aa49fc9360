Attribute VB_Name = "Helpers"
Option Explicit
' A comment continued _
Dim NotAMember As Long
#If Win64 Then
Private Declare PtrSafe Function GetTickCount Lib "kernel32" () As LongLong
#ElseIf Win32 Then
Private Declare Function GetTickCount Lib "kernel32" () As Long
#Else
Private Declare Function GetTickCount16 Lib "kernel" () As Long
#End If
#If False Then
Dim Dummy1, Dummy2 _
#End If
#If DEBUGMODE = 1 And TRACE = 2 Then
	Public gTrace As Boolean, gLevel(1 To 5, 2) As Integer
#End If
Public Const A = "x,y", B = 2 : Dim C
Rem Dim NotThisEither
Private Type Point
	X As Long
End Type
Public Event Changed(ByVal n As Long)
#If Win16 Then
' skipped _
#End If

' about Twice
Public Function Twice&(ByVal n As Long)
Attribute Twice.VB_Description = "doubles"
	Dim local1 As Long
	Twice = n * 2 ' done _
End Function
Private Sub OneLine(): End Sub
Friend Sub NoEnd()
	Debug.Print "x ' not a comment": Rem End Sub
Sub Last(a As _
	Long)
End _
  Sub
' trailing
