Attribute VB_Name = "CC"
#Const Level = 2
#Const S = "ab"
#If Win32 And Level > 1 Then
Private Declare Function GetTickCount Lib "kernel32" () As Long
#ElseIf S = "ab" Then
Sub Old()
End Sub
#Else
#If False Then
Sub Never()
#End If
#End If
Sub Main()
  If Level Then Debug.Print 1
End Sub
