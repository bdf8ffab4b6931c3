<h2>Mb loading db failed</h2>
<p>This message appears about: loading db failed. Read its text for what happened and what each of its buttons does; Ok closes it and leaves everything else as it is.</p>
