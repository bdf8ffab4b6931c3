<h2>Mb generate new coach pictures</h2>
<p>This message appears about: generate new coach pictures. Read its text for what happened and what each of its buttons does; Ok closes it and leaves everything else as it is.</p>
