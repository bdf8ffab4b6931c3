<!DOCTYPE html>
<html>
<head>
[%HEAD_BITS]
<title>[%TITLE]</title>
</head>
<body>
<a name="top"></a>
[%PAGE_HEADER_WIDE]
<h1>[%TITLE]</h1>
<table class="block" width="100%"><tr><td>[%CONTENT]</td></tr></table>
[%PAGE_FOOTER]
[%PAGE_BOTTOM_LINE]
</body>
</html>
