Attribute VB_Name = "S"
' qorvex: ignore McCabe
Function F(x)
  If x Then If x > 1 Then F = 1
  While x: x = x - 1: Wend
  F = IIf(x, "a:b", "'")
End Function
Sub G(): End Sub
