<!DOCTYPE html>
<html>
<head>
<meta charset="utf-8">
<link rel="stylesheet" type="text/css" href="../styles.css">
<title>[%TITLE]</title>
</head>
<body>
<a name="top"></a>
<h1>[%TITLE]</h1>
<table class="block" width="100%"><tr><td>[%CONTENT]</td></tr></table>
</body>
</html>
