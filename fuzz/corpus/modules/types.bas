Attribute VB_Name = "Types"
Public Type Pair
  a As Long
  b(1 To 3) As String * 8
End Type
Public Enum Color
  Red = &HFF
  Green
End Enum
Global Const PI = 3.14159, E = 2.71
Dim a, b As Integer, _
  c As New Collection
Public WithEvents w As Class1
Sub S(a As Pair) ' comment _
  continued
  With a: .a = 1: End With
  If a.a Then GoTo x Else Exit Sub
x: Rem done
End Sub
