<h2>Mb set starting page</h2>
<p>This message appears about: set starting page. Read its text for what happened and what each of its buttons does; Ok closes it and leaves everything else as it is.</p>
