<h2>Mb expansion problem</h2>
<p>This message appears about: expansion problem. Read its text for what happened and what each of its buttons does; Ok closes it and leaves everything else as it is.</p>
