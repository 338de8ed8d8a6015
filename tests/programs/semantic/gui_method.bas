DIM Form1 AS Form
DIM Label1 AS Label
Label1.SetFocus
Form1.Show 1
