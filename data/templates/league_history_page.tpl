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
<p>The history of [%LEAGUE_NAME] is written here once the league has finished a season.</p>
[%PAGE_FOOTER]
[%PAGE_BOTTOM_LINE]
</body>
</html>
