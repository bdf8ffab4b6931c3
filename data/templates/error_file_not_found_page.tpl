<!DOCTYPE html>
<html>
<head>
[%HEAD_BITS]
<title>File not found</title>
</head>
<body>
<a name="top"></a>
[%PAGE_HEADER_WIDE]
<h1>File not found</h1>
<p>The page [%FILENAME] was not found in [%PATH].</p>
<p>It is written the next time the reports are made.</p>
[%PAGE_FOOTER]
[%PAGE_BOTTOM_LINE]
</body>
</html>
