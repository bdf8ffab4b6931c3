<!DOCTYPE html>
<html>
<head>
<meta charset="utf-8">
<link rel="stylesheet" type="text/css" href="styles.css">
<title>[%TITLE]</title>
</head>
<body>
<a name="top"></a>
[%PAGE_HEADER_RVX]
<h1>[%TITLE]</h1>
<table class="data" width="100%" cellspacing="0" cellpadding="4">
<tr class="hd"><td colspan="2" class="l">Leagues</td></tr>
[%LEAGUES_LIST]
</table>
<table class="rvxbottom" width="100%"><tr><td><img src="images/rvx_logo_bottom.jpg" alt="RVX" width="120" height="30"></td></tr></table>
</body>
</html>
