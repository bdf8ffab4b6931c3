<h2>Mb loading template failed</h2>
<p>This message appears about: loading template failed. Read its text for what happened and what each of its buttons does; Ok closes it and leaves everything else as it is.</p>
