<!DOCTYPE html>
<html>
<head>
[%HEAD_BITS]
<title>[%LEAGUE_NAME] - [%TITLE]</title>
</head>
<body>
<a name="top"></a>
[%PAGE_HEADER_WIDE]
<h1>[%TITLE]</h1>
[%HISTORY_LINKS]
[%PAGE_FOOTER]
[%PAGE_BOTTOM_LINE]
</body>
</html>
