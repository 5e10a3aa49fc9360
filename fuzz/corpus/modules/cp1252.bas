Attribute VB_Name = "Grüße"
Sub Änderung()
  s = "€Ÿ"
End Sub
