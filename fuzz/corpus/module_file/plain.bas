Sub P()
End Sub