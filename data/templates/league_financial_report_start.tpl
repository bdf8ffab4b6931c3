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
<table class="block" width="100%" cellspacing="4">
<tr><td width="33%" valign="top">[%BOX1]</td><td width="33%" valign="top">[%BOX2]</td><td width="33%" valign="top">[%BOX3]</td></tr>
<tr><td width="33%" valign="top">[%BOX4]</td><td width="33%" valign="top">[%BOX5]</td><td width="33%" valign="top">[%BOX6]</td></tr>
</table>
[%PLAYERS]
