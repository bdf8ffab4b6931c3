<h2>Mb page base</h2>
<p>This message appears about: page base. Read its text for what happened and what each of its buttons does; Ok closes it and leaves everything else as it is.</p>
