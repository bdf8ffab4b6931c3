<!DOCTYPE html>
<html>
<head>
[%HEAD_BITS]
<title>[%LEAGUE_NAME] - [%TITLE]</title>
</head>
<body>
<a name="top"></a>
[%LEAGUE_TITLE_BAR]
[%PAGE_HEADER_WIDE]
<h1>[%TITLE]</h1>
[%BATTERS]
[%PITCHERS]
[%PAGE_FOOTER]
[%PAGE_BOTTOM_LINE]
</body>
</html>
