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
<p class="stand-in" title="[%STAND_IN_KEY]">This report is not available yet.</p>
[%PAGE_FOOTER]
[%PAGE_BOTTOM_LINE]
</body>
</html>
